// The compass: a fixed brass bezel with its lubber mark at the top, and a card
// with the rose that turns so the party's heading stands at the mark.
#include <cmath>
#include <numbers>

#include "glyphs.h"
#include "interface_art.h"

namespace {

constexpr double Centre = 32.0;

// Screen point of a card point at a bearing (degrees clockwise from North)
// and radius, for a heading.
Point On_Card(double bearing, double radius, double heading) {
  const double a = (bearing - heading) * std::numbers::pi / 180.0;
  return {Centre + radius * std::sin(a), Centre - radius * std::cos(a)};
}

// One rose point, split along its axis into a light and a dark half.
void Rose_Point(Image& image, double bearing, double length, double width, double heading,
                std::uint32_t light, std::uint32_t dark) {
  const Point tip = On_Card(bearing, length, heading);
  const Point left = On_Card(bearing - 90, width, heading);
  const Point right = On_Card(bearing + 90, width, heading);
  const Point centre{Centre, Centre};
  Fill_Polygon(image, {centre, left, tip}, light);
  Fill_Polygon(image, {centre, tip, right}, dark);
}

}  // namespace

Image Compass_Picture(int heading) {
  Image image(64, 64);
  // Bezel with a tick every 15 degrees.
  Fill_Ellipse(image, Centre, Centre, 31.8, 31.8, Scale(Bronze, 0.45));
  Fill_Ellipse(image, Centre, Centre, 30.8, 30.8, [](int x, int y) {
    return Scale(Bronze, 1.15 - ((x - 32) + (y - 32)) / 70.0);
  });
  Fill_Ellipse(image, Centre, Centre, 26.5, 26.5, 0x1A1712);
  Fill_Ellipse(image, Centre, Centre, 25.5, 25.5, [](int x, int y) {
    return Scale(0x2C2A38, 0.9 + 0.15 * Noise(x * 0.3, y * 0.3, 91));
  });
  // Card ticks turn with the rose.
  for (int k = 0; k < 24; ++k)
    if (k % 6 != 0)
      Draw_Line(image, On_Card(k * 15.0, 25, heading), On_Card(k * 15.0, 22.5, heading), 1, 0xB8A878);
  // Intercardinal points, then the cardinal ones; North is red.
  for (int k = 0; k < 4; ++k)
    Rose_Point(image, 45 + 90 * k, 12, 3.2, heading, 0xC8B070, 0x6E5A2C);
  for (int k = 1; k < 4; ++k)
    Rose_Point(image, 90 * k, 15, 4.2, heading, 0xF0E0B0, 0x8A7A50);
  Rose_Point(image, 0, 16, 4.4, heading, 0xF04030, 0x901810);
  const char* letters = "NESW";
  for (int k = 0; k < 4; ++k) {
    const Point p = On_Card(90.0 * k, 21, heading);
    const std::string letter(1, letters[k]);
    Draw_Glyph_Text(image, static_cast<int>(std::lround(p.X - 2.5)), static_cast<int>(std::lround(p.Y - 3.5)),
                    letter, k == 0 ? 0xFF6040 : 0xF0E8D0);
  }
  Rivet(image, 32, 32, 2, Bronze);
  // The fixed lubber mark at the top of the bezel.
  Fill_Polygon(image, {{28.5, 0.5}, {35.5, 0.5}, {32, 6.5}}, 0xE02818);
  return image;
}

// The gargoyle crouching on its ledge, facing the view. Its left eye is an
// empty socket at (16..17, 54..55), where the game paints the red glow. Frame
// b raises the wing and opens the jaw.
#include <cmath>

#include "interface_art.h"

namespace {

constexpr std::uint32_t Stone = 0x7E7970;
constexpr std::uint32_t Membrane = 0x48443F;

Shader Flat_Stone(std::uint32_t base, double light, std::uint32_t seed) {
  return [=](int x, int y) { return Scale(base, light + 0.2 * (Noise(x * 0.45, y * 0.45, seed) - 0.5)); };
}

// A wing point turned about the shoulder by the lift.
Point Lifted(Point p, double lift) {
  const Point shoulder{36, 58};
  const double c = std::cos(lift);
  const double s = std::sin(lift);
  const double dx = p.X - shoulder.X;
  const double dy = p.Y - shoulder.Y;
  return {shoulder.X + dx * c - dy * s, shoulder.Y + dx * s + dy * c};
}

void Wing(Image& image, double lift) {
  const auto at = [lift](double x, double y) { return Lifted({x, y}, lift); };
  const Point wrist = at(41, 7);
  const Point elbow = at(47, 31);
  const Point tips[3] = {at(54, 12), at(61, 22), at(63, 42)};
  // Membrane with scalloped edges between the finger tips.
  Fill_Polygon(image,
               {at(36, 58), elbow, wrist, tips[0], at(54, 19), tips[1], at(58, 31), tips[2], at(58, 52),
                at(56, 66), at(44, 66)},
               [](int x, int y) {
                 return Scale(Membrane, 0.8 + 0.25 * (1 - y / 80.0) + 0.15 * (Noise(x * 0.3, y * 0.3, 131) - 0.5));
               });
  const std::uint32_t bone = Scale(Stone, 1.05);
  Draw_Line(image, at(36, 58), elbow, 3, bone);
  Draw_Line(image, elbow, wrist, 2.4, bone);
  for (const Point& tip : tips) Draw_Line(image, wrist, tip, 1.3, Scale(Stone, 0.9));
  Fill_Polygon(image, {wrist, at(38, 0), at(43, 6)}, Scale(Stone, 0.95));  // thumb claw
}

}  // namespace

Image Gargoyle_Picture(int frame) {
  Image image(64, 100);
  const bool b = frame == 1;
  Wing(image, b ? -0.16 : 0.0);

  // Tail, haunch and hind foot.
  Draw_Line(image, {52, 92}, {60, 97}, 3, Scale(Stone, 0.7));
  Shaded_Ellipse(image, 44, 80, 15, 13, Stone, 113);
  Fill_Polygon(image, {{34, 90}, {54, 89}, {59, 99}, {33, 99}}, Flat_Stone(Stone, 0.7, 121));
  // Hunched torso.
  Shaded_Ellipse(image, 33, 67, 13, 17, Stone, 115);
  // Front arm: shoulder to elbow to a clawed hand gripping the ledge.
  Draw_Line(image, {30, 61}, {25, 78}, 6, Scale(Stone, 0.95));
  Draw_Line(image, {25, 78}, {20, 93}, 5, Scale(Stone, 0.85));
  Fill_Polygon(image, {{12, 93}, {28, 92}, {29, 99}, {11, 99}}, Flat_Stone(Stone, 0.8, 119));

  // Horns sweeping back, a pointed ear, the head and the long snout.
  Fill_Polygon(image, {{21, 47}, {27, 38}, {36, 33}, {46, 35}, {37, 38}, {30, 44}, {26, 49}},
               [](int x, int) { return Mix(0xB8B2A4, 0x6A665E, (x - 21) / 26.0); });
  Fill_Polygon(image, {{27, 48}, {35, 42}, {31, 53}}, Flat_Stone(Stone, 0.75, 123));
  Shaded_Ellipse(image, 22, 54, 10, 9, Stone, 127);
  Fill_Polygon(image, {{15, 50}, {3, 54}, {2, 58}, {6, 61}, {17, 62}}, Flat_Stone(Stone, 0.9, 129));
  const double drop = b ? 3 : 0;
  if (b) Fill_Polygon(image, {{6, 60}, {17, 61}, {18, 65}, {8, 64}}, 0x3A0C08);
  Fill_Polygon(image, {{6, 61 + drop}, {17, 62}, {20, 65}, {9, 65 + drop}}, Flat_Stone(Stone, 0.7, 133));
  for (const int x : {7, 12}) Fill_Rect(image, x, 61, 1, 2, 0xE8E0CC);  // fangs
  // Heavy brow over the socket, the socket, a nostril.
  Draw_Line(image, {10, 50.5}, {24, 47.5}, 2, Scale(Stone, 1.2));
  Fill_Ellipse(image, 17, 55, 2.6, 2.1, 0x140C0A);
  Fill_Rect(image, 4, 56, 1, 1, 0x181410);
  Outline_Edges(image, 0x1C1A18);
  // The outline must not close the socket: the glow needs all four pixels.
  Fill_Rect(image, 16, 54, 2, 2, 0x140C0A);
  return image;
}

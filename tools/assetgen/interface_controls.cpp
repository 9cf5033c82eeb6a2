// The controls: the inventory bar and its arrows, the movement pad with its
// pressed and highlighted buttons, the cursor hand, the empty hands and the
// pictures that nothing draws.
#include <cmath>
#include <numbers>

#include "interface_art.h"

namespace {

// Each pad button's place inside the pad picture (the pad sits at 400, 255);
// every one lies inside its button's click rectangle.
struct Pad_Place {
  int X, Y, Width, Height;
};
constexpr Pad_Place Pad_Places[6] = {
    {68, 6, 23, 27},   // forward, at 468, 261
    {68, 42, 23, 23},  // back, at 468, 297
    {8, 46, 43, 19},   // strafe left, at 408, 301
    {108, 46, 43, 19}, // strafe right, at 508, 301
    {18, 6, 33, 27},   // turn left, at 418, 261
    {108, 6, 43, 19},  // turn right, at 508, 261
};

enum class Look { Up, Pressed, Hover };

// A straight arrow pointing (dx, dy) inside a box.
void Straight_Arrow(Image& image, double cx, double cy, double size, int dx, int dy, std::uint32_t c) {
  const auto at = [&](double along, double across) {
    return Point{cx + along * dx * size - across * dy * size, cy + along * dy * size + across * dx * size};
  };
  Fill_Polygon(image, {at(0.95, 0), at(0.1, 0.75), at(0.1, 0.3), at(-0.9, 0.3), at(-0.9, -0.3),
                       at(0.1, -0.3), at(0.1, -0.75)},
               c);
}

// A turning arrow: an arc over the top ending in its head, clockwise for a
// right turn, mirrored for a left one.
void Turning_Arrow(Image& image, double cx, double cy, double radius, bool left, std::uint32_t c) {
  const double pi = std::numbers::pi;
  const double from = pi * 150 / 180;
  const double to = pi * 375 / 180;
  const double mirror = left ? -1 : 1;
  const auto at = [&](double a, double r) { return Point{cx + mirror * r * std::cos(a), cy + r * std::sin(a)}; };
  Point last = at(from, radius);
  for (int k = 1; k <= 24; ++k) {
    const Point p = at(from + (to - from) * k / 24.0, radius);
    Draw_Line(image, last, p, radius * 0.45, c);
    last = p;
  }
  const Point base = at(to, radius);
  const double tx = -std::sin(to) * mirror;
  const double ty = std::cos(to);
  const double rx = std::cos(to) * mirror;
  const double ry = std::sin(to);
  const double h = radius * 0.85;
  Fill_Polygon(image,
               {{base.X + tx * h, base.Y + ty * h},
                {base.X + rx * h * 0.8, base.Y + ry * h * 0.8},
                {base.X - rx * h * 0.8, base.Y - ry * h * 0.8}},
               c);
}

void Draw_Pad_Button(Image& image, int x, int y, int button, Look look) {
  const Pad_Place& p = Pad_Places[button];
  const std::uint32_t face = look == Look::Hover     ? 0x8E7A52
                             : look == Look::Pressed ? 0x3E352A
                                                     : 0x5E5446;
  const std::uint32_t mark = look == Look::Hover     ? 0xFFE7A0
                             : look == Look::Pressed ? 0xFFC040
                                                     : 0x1C1814;
  Fill_Rect(image, x, y, p.Width, p.Height, [&](int px, int py) {
    return Scale(face, 0.9 + 0.2 * Noise(px * 0.4, py * 0.4, 51) - 0.1 * (py - y) / p.Height);
  });
  Draw_Frame(image, x, y, p.Width, p.Height, 0x14110E);
  Bevel(image, x + 1, y + 1, p.Width - 2, p.Height - 2, 2, face, look == Look::Pressed);
  const int shift = look == Look::Pressed ? 1 : 0;
  const double cx = x + p.Width / 2.0 + shift;
  const double cy = y + p.Height / 2.0 + shift;
  const double size = std::min(p.Width, p.Height) * 0.34;
  switch (button) {
    case 0: Straight_Arrow(image, cx, cy, size, 0, -1, mark); break;
    case 1: Straight_Arrow(image, cx, cy, size, 0, 1, mark); break;
    case 2: Straight_Arrow(image, cx, cy, size * 1.15, -1, 0, mark); break;
    case 3: Straight_Arrow(image, cx, cy, size * 1.15, 1, 0, mark); break;
    case 4: Turning_Arrow(image, cx, cy + 1, size * 0.9, true, mark); break;
    default: Turning_Arrow(image, cx, cy + 1, size * 0.9, false, mark); break;
  }
}

// An open hand, palm toward the viewer, thumb on the right: a left hand.
Image Open_Hand(std::uint32_t skin) {
  Image image(32, 32);
  Fill_Ellipse(image, 15.5, 21, 8.5, 8.5, skin);
  const double tips[4][2] = {{8.5, 6}, {13, 3}, {17.5, 3.5}, {22, 7}};
  const double roots[4][2] = {{10, 17}, {13.5, 15}, {17, 15}, {20.5, 17}};
  for (int f = 0; f < 4; ++f) Draw_Line(image, {roots[f][0], roots[f][1]}, {tips[f][0], tips[f][1]}, 3.6, skin);
  Draw_Line(image, {22, 22}, {28.5, 14.5}, 4, skin);
  Fill_Rect(image, 10, 28, 12, 4, skin);
  // Palm lines and a little light.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (image.Get(x, y) != Key_Colour)
        image.Set(x, y, Scale(skin, 1.1 - (x + y) / 90.0));
  Draw_Line(image, {11, 21}, {19, 19}, 1, Scale(skin, 0.6));
  Outline_Edges(image, Scale(skin, 0.35));
  return image;
}

}  // namespace

Image Inventory_Bar_Picture(int variant) {
  Image image(205, 40);
  Fill_Rect(image, 0, 0, 205, 40, [](int x, int y) {
    return Scale(Iron, 0.8 + 0.12 * Noise(x * 0.05, y * 1.2, 61));
  });
  Bevel(image, 0, 0, 205, 40, 2, Iron, false);
  for (int k = 0; k < 6; ++k) {
    // Scrolling swaps the light and dark slots, so the bar seems to move.
    const bool light = ((k + variant) & 1) == 0;
    Sunken_Well(image, 3 + 33 * k, 3, 34, 34, light ? 0x2E2A25 : 0x1E1B18);
  }
  for (int k = 0; k < 7; ++k) {
    const int x = 3 + 33 * k;
    Rivet(image, x, variant == 1 ? 1 : 38, 1, Bronze);
  }
  return image;
}

Image Inventory_Arrow_Picture(bool right, bool pressed) {
  Image image(26, 18);
  const std::uint32_t face = pressed ? 0x5C4420 : Bronze;
  Fill_Rect(image, 0, 0, 26, 18, [&](int x, int y) {
    return Scale(face, 0.9 + 0.2 * Noise(x * 0.5, y * 0.5, 71));
  });
  Draw_Frame(image, 0, 0, 26, 18, 0x18120A);
  Bevel(image, 1, 1, 24, 16, 2, face, pressed);
  const int shift = pressed ? 1 : 0;
  Straight_Arrow(image, 13 + shift, 9 + shift, 6, right ? 1 : -1, 0, pressed ? 0xFFD060 : 0x2A1C0C);
  return image;
}

Image Move_Pad_Picture() {
  Image image(151, 66);
  Fill_Rect(image, 0, 0, 151, 66, [](int x, int y) {
    return Scale(Iron, 0.62 + 0.1 * Noise(x * 0.05, y * 1.1, 81));
  });
  Bevel(image, 0, 0, 151, 66, 2, Scale(Iron, 0.7), false);
  for (int b = 0; b < 6; ++b) Draw_Pad_Button(image, Pad_Places[b].X, Pad_Places[b].Y, b, Look::Up);
  Rivet(image, 4, 4, 1, Bronze);
  Rivet(image, 146, 61, 1, Bronze);
  Rivet(image, 4, 61, 1, Bronze);
  Rivet(image, 98, 38, 2, Bronze);
  return image;
}

Image Pad_Button_Picture(int button, bool pressed) {
  Image image(Pad_Places[button].Width, Pad_Places[button].Height);
  Draw_Pad_Button(image, 0, 0, button, pressed ? Look::Pressed : Look::Hover);
  return image;
}

Image Cursor_Picture() {
  // A gauntlet pointing up and to the left; its fingertip is the hot spot (0, 0).
  const std::vector<Point> upright = {
      {-2.2, 0}, {2.2, 0}, {2.6, 9}, {6, 9.5}, {9.5, 10.5}, {12, 12}, {12.5, 19}, {9.5, 23},
      {-2, 23}, {-5, 19}, {-8.5, 13.5}, {-7.5, 11.5}, {-4.5, 12.5}, {-2.6, 14}};
  const double angle = -0.55;
  std::vector<Point> shape;
  for (const auto& p : upright) {
    const double x = p.X * std::cos(angle) - p.Y * std::sin(angle);
    const double y = p.X * std::sin(angle) + p.Y * std::cos(angle);
    shape.push_back({x + 0.4, y + 0.4});
  }
  Image image(24, 24);
  Fill_Polygon(image, shape, [](int x, int y) { return Scale(0xC8CCD4, 1.15 - (x + y) / 60.0); });
  Outline_Edges(image, 0x101014);
  Draw_Line(image, {9, 12}, {15, 17}, 1, 0x6A6E78);
  Draw_Line(image, {7, 15}, {12, 20}, 1, 0x6A6E78);
  return image;
}

Image Empty_Hand_Picture(bool right) {
  const Image left = Open_Hand(0x6E7078);
  return right ? Mirrored(left) : left;
}

Image Placeholder_Picture(const std::string& which) {
  Image image(32, 32);
  if (which == "Black") {
    Fill_Rect(image, 0, 0, 32, 32, 0x000000);
  } else if (which == "Red") {
    Fill_Rect(image, 0, 0, 32, 32, 0xA01010);
  } else {
    image = Open_Hand(0x703838);
    Draw_Line(image, {4, 4}, {27, 27}, 3, 0xD02020);
    Draw_Line(image, {27, 4}, {4, 27}, 3, 0xD02020);
  }
  return image;
}

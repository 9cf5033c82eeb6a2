// The big interface pictures: the screen frame around the view, the lower
// panel with the two characters' places, the top ornament and the loading bar.
// Every place where the game draws text over them is kept dark and calm.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "glyphs.h"
#include "interface_art.h"

namespace {

// The view window that the frame leaves open.
constexpr int View_Left = 20;
constexpr int View_Top = 73;
constexpr int View_Width = 352;
constexpr int View_Height = 220;

// Pulls an area toward a flat dark tone so text over it stays readable; the
// pull fades out over a margin so no edge shows.
void Calm(Image& image, int x, int y, int width, int height, double amount) {
  constexpr int Margin = 24;
  const std::uint32_t flat = Scale(Frame_Stone().Stone, 0.55);
  for (int j = y - Margin; j < y + height + Margin; ++j)
    for (int i = x - Margin; i < x + width + Margin; ++i) {
      if (!image.Inside(i, j) || image.Get(i, j) == Key_Colour) continue;
      const int out_x = std::max({0, x - i, i - (x + width - 1)});
      const int out_y = std::max({0, y - j, j - (y + height - 1)});
      const double fade = std::max(0.0, 1.0 - std::hypot(out_x, out_y) / Margin);
      if (fade > 0) image.Set(i, j, Mix(image.Get(i, j), flat, amount * fade * fade * (3 - 2 * fade)));
    }
}

void Clear_Rect(Image& image, int x, int y, int width, int height) {
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i) image.Clear(i, j);
}

// Brushed metal: fine horizontal streaks.
Shader Brushed(std::uint32_t base, std::uint32_t seed) {
  return [base, seed](int x, int y) {
    const double streak = Noise(x * 0.05, y * 1.3, seed) - 0.5;
    return Scale(base, 1.0 + streak * 0.25 + (Hash_Unit(x, y, seed) - 0.5) * 0.06);
  };
}

// Warm light of the torch on the wall around it.
void Torch_Glow(Image& image, double cx, double cy, double radius) {
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      if (!image.Inside(x, y) || image.Get(x, y) == Key_Colour) continue;
      const double d = std::hypot(x - cx, (y - cy) * 0.8) / radius;
      if (d >= 1) continue;
      const double f = (1 - d) * (1 - d);
      const std::uint32_t c = image.Get(x, y);
      image.Set(x, y, Colour(Red_Of(c) * (1 + 0.9 * f) + 18 * f, Green_Of(c) * (1 + 0.45 * f) + 6 * f,
                             Blue_Of(c) * (1 - 0.1 * f)));
    }
}

// Damp and soot in broad patches, and a few hairline cracks, so the wall is
// not a clean pattern.
void Weather(Image& image, std::uint32_t seed) {
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const double damp = Fractal_Noise(x / 70.0, y / 70.0, seed, 3);
      image.Set(x, y, Scale(image.Get(x, y), 0.72 + 0.5 * damp * damp));
    }
  for (int k = 0; k < 14; ++k) {
    double x = Hash_Unit(k, 1, seed) * image.Width;
    double y = Hash_Unit(k, 2, seed) * image.Height;
    double heading = Hash_Unit(k, 3, seed) * 6.283;
    const int steps = 12 + static_cast<int>(Hash_Unit(k, 4, seed) * 30);
    for (int step = 0; step < steps; ++step) {
      const int px = static_cast<int>(x);
      const int py = static_cast<int>(y);
      if (image.Inside(px, py)) image.Set(px, py, Scale(image.Get(px, py), 0.5));
      heading += (Hash_Unit(k, step + 10, seed) - 0.5) * 1.2;
      x += std::cos(heading);
      y += std::sin(heading);
    }
  }
}

// Bronze angle plates over the corners of the view's iron band.
void Corner_Plates(Image& image, int left, int top, int right, int bottom, int band) {
  const int arm = 34;
  for (const auto& [cx, cy, sx, sy] : {std::tuple{left, top, 1, 1}, std::tuple{right, top, -1, 1},
                                       std::tuple{left, bottom, 1, -1}, std::tuple{right, bottom, -1, -1}}) {
    const int x0 = sx > 0 ? cx : cx - arm + 1;
    const int y0 = sy > 0 ? cy : cy - arm + 1;
    const int hx = sx > 0 ? cx : cx - band + 1;
    const int vy = sy > 0 ? cy : cy - band + 1;
    Fill_Rect(image, x0, vy, arm, band, Scale(Bronze, 0.9));
    Fill_Rect(image, hx, y0, band, arm, Scale(Bronze, 0.9));
    Bevel(image, x0, vy, arm, band, 1, Bronze, false);
    Bevel(image, hx, y0, band, arm, 1, Bronze, false);
    Rivet(image, cx + sx * band / 2, cy + sy * band / 2, 2, Bronze);
    Rivet(image, cx + sx * (arm - 6), cy + sy * band / 2, 1, Bronze);
    Rivet(image, cx + sx * band / 2, cy + sy * (arm - 6), 1, Bronze);
  }
}

// A horned skull on a bronze keystone, centred at cx, its top at y.
void Skull_Keystone(Image& image, double cx, double y) {
  const std::uint32_t bronze_dark = Scale(Bronze, 0.55);
  Fill_Polygon(image, {{cx - 24, y}, {cx + 24, y}, {cx + 17, y + 62}, {cx - 17, y + 62}}, bronze_dark);
  Fill_Polygon(image, {{cx - 22, y}, {cx + 22, y}, {cx + 15.5, y + 60}, {cx - 15.5, y + 60}},
               [&](int px, int py) {
                 const double side = (px - cx) / 22.0;
                 return Scale(Bronze, 0.95 - side * 0.3 + (Noise(px * 0.4, py * 0.4, 3) - 0.5) * 0.2);
               });
  // Horns curling out from the temples.
  for (const double s : {-1.0, 1.0}) {
    Fill_Polygon(image,
                 {{cx + s * 9, y + 20}, {cx + s * 19, y + 10}, {cx + s * 27, y + 4}, {cx + s * 31, y + 7},
                  {cx + s * 24, y + 14}, {cx + s * 15, y + 26}},
                 [&](int px, int) { return Mix(0xD8CDB0, 0x6B5E48, std::abs(px - cx) / 32.0); });
  }
  const std::uint32_t bone = 0xD6CCB4;
  Fill_Ellipse(image, cx, y + 26, 13, 13, [&](int px, int py) {
    const double light = 1.05 - ((px - cx) + (py - y - 20)) / 40.0;
    return Scale(bone, std::min(1.1, light));
  });
  Fill_Rect(image, static_cast<int>(cx - 8), static_cast<int>(y + 34), 17, 10, Scale(bone, 0.85));
  // Sockets, nose and teeth.
  Fill_Ellipse(image, cx - 5.5, y + 27, 4, 4.5, 0x1A0E0A);
  Fill_Ellipse(image, cx + 5.5, y + 27, 4, 4.5, 0x1A0E0A);
  Fill_Rect(image, static_cast<int>(cx - 5), static_cast<int>(y + 26), 2, 2, 0xC02010);
  Fill_Rect(image, static_cast<int>(cx + 4), static_cast<int>(y + 26), 2, 2, 0xC02010);
  Fill_Polygon(image, {{cx, y + 32}, {cx + 2.5, y + 37}, {cx - 2.5, y + 37}}, 0x2A1C14);
  for (int t = -6; t <= 6; t += 3)
    Fill_Rect(image, static_cast<int>(cx) + t, static_cast<int>(y + 39), 1, 5, 0x3A2E22);
  Rivet(image, static_cast<int>(cx), static_cast<int>(y + 53), 3, Bronze);
}

}  // namespace

Stone_Style Frame_Stone() { return {30, 15, 0x4C4843, 0x1A1816, 0.30, 0.45, 7}; }

void Sunken_Well(Image& image, int x, int y, int width, int height, std::uint32_t inside) {
  Draw_Frame(image, x, y, width, height, Scale(Bronze, 0.85));
  Fill_Rect(image, x + 1, y + 1, width - 2, height - 2, [&](int px, int py) {
    return Scale(inside, 0.92 + 0.16 * Noise(px * 0.3, py * 0.3, 17));
  });
  Bevel(image, x + 1, y + 1, width - 2, height - 2, 2, Mix(inside, 0x8A8478, 0.35), true);
}

void Iron_Band(Image& image, int x, int y, int width, int height, int thickness) {
  const Shader metal = Brushed(Iron, 5);
  Fill_Rect(image, x, y, width, thickness, metal);
  Fill_Rect(image, x, y + height - thickness, width, thickness, metal);
  Fill_Rect(image, x, y, thickness, height, metal);
  Fill_Rect(image, x + width - thickness, y, thickness, height, metal);
  Bevel(image, x, y, width, height, 2, Iron, false);
  // Bronze lip around the opening.
  Bevel(image, x + thickness - 2, y + thickness - 2, width - 2 * thickness + 4,
        height - 2 * thickness + 4, 2, Bronze, true);
  const int c = thickness / 2;
  for (int i = x + c; i <= x + width - c; i += 40) {
    Rivet(image, i, y + c - 1, 2, Iron);
    Rivet(image, i, y + height - c, 2, Iron);
  }
  for (int j = y + c + 40; j < y + height - c - 20; j += 40) {
    Rivet(image, x + c - 1, j, 2, Iron);
    Rivet(image, x + width - c, j, 2, Iron);
  }
}

Image Frame_Picture() {
  Image image(640, 480);
  Fill_Stone(image, 0, 0, 640, 480, Frame_Stone());
  Weather(image, 41);
  // Status texts at the top left, "FPS:" at the top right, the debug column.
  Calm(image, 0, 0, 140, 40, 0.7);
  Calm(image, 575, 0, 65, 18, 0.7);
  Calm(image, 426, 0, 214, 230, 0.45);
  Torch_Glow(image, 402, 135, 95);

  // The view's iron surround; its opening is exactly the view window.
  Iron_Band(image, View_Left - 12, View_Top - 12, View_Width + 24, View_Height + 24, 12);
  Corner_Plates(image, View_Left - 12, View_Top - 12, View_Left + View_Width + 11, View_Top + View_Height + 11, 12);
  Clear_Rect(image, View_Left, View_Top, View_Width, View_Height);

  // The score plaque below the view and the message well.
  Sunken_Well(image, 300, 293, 80, 22, Slate);
  Sunken_Well(image, 4, 316, 356, 48, Slate);

  // The gargoyle's ledge: its top surface and the shadow under it.
  Fill_Rect(image, 546, 212, 84, 8, [](int x, int y) {
    return Scale(0x6E6860, 0.9 + 0.2 * Noise(x * 0.3, y * 0.6, 9));
  });
  for (int y = 230; y < 246; ++y)
    for (int x = 548; x < 630; ++x)
      image.Set(x, y, Scale(image.Get(x, y), 0.55 + 0.45 * (y - 230) / 16.0));

  // The party gauge's trough and the pale plate for its number.
  Sunken_Well(image, 591, 284, 13, 102, 0x0C0C10);
  Fill_Rect(image, 586, 389, 33, 20, [](int x, int y) {
    return Scale(0xC4BCA8, 0.93 + 0.1 * Noise(x * 0.5, y * 0.5, 4));
  });
  Bevel(image, 586, 389, 33, 20, 2, 0xC4BCA8, false);
  return image;
}

Image Panel_Picture() {
  Image image(640, 115);
  Stone_Style stone = Frame_Stone();
  stone.Seed = 19;
  stone.Stone = Scale(stone.Stone, 0.9);
  Fill_Stone(image, 0, 0, 640, 115, stone);
  Weather(image, 43);
  Fill_Rect(image, 0, 0, 640, 6, Brushed(Iron, 8));
  Bevel(image, 0, 0, 640, 6, 1, Iron, false);
  Fill_Rect(image, 0, 6, 640, 1, Scale(Bronze, 0.8));

  // The two characters' places: name, portrait, two hands, bar.
  for (const int off : {0, 206}) {
    Sunken_Well(image, 4 + off, 8, 196, 105, 0x2C2622);
    Fill_Rect(image, 11 + off, 32, 86, 62, Scale(Bronze, 0.7));
    Bevel(image, 11 + off, 32, 86, 62, 3, Bronze, false);
    Fill_Rect(image, 14 + off, 35, 80, 56, 0x0E0C0B);
    Sunken_Well(image, 96 + off, 38, 34, 34, 0x141210);
    Sunken_Well(image, 145 + off, 38, 34, 34, 0x141210);
    Sunken_Well(image, 96 + off, 88, 102, 11, 0x080808);
    Rivet(image, 189 + off, 55, 3, Bronze);
    Rivet(image, 138 + off, 80, 2, Bronze);
  }

  // The inventory arrows' backing, the compass socket, the gauge's window.
  Fill_Rect(image, 412, 8, 224, 105, Brushed(Scale(Iron, 0.75), 12));
  Bevel(image, 412, 8, 224, 105, 2, Scale(Iron, 0.75), false);
  Sunken_Well(image, 437, 6, 32, 22, Slate);
  Sunken_Well(image, 471, 6, 32, 22, Slate);
  Fill_Ellipse(image, 548, 47, 36, 36, Scale(Bronze, 0.5));
  Fill_Ellipse(image, 548, 47, 35, 35, [](int x, int y) {
    return Scale(Bronze, 1.05 - ((x - 548) + (y - 47)) / 90.0);
  });
  Fill_Ellipse(image, 548, 47, 32, 32, 0x16130F);
  for (int k = 0; k < 4; ++k) {
    const double a = k * 1.5708 + 0.785;
    Rivet(image, static_cast<int>(548 + 40 * std::cos(a)), static_cast<int>(47 + 40 * std::sin(a)), 2,
          Iron);
  }
  Fill_Rect(image, 586, 0, 34, 49, Scale(Bronze, 0.8));
  Bevel(image, 586, 0, 34, 49, 2, Bronze, false);
  Clear_Rect(image, 590, 0, 26, 46);
  Rivet(image, 424, 62, 3, Iron);
  Rivet(image, 424, 96, 3, Iron);
  Rivet(image, 612, 96, 3, Iron);
  Draw_Glyph_Text(image, 430, 92, "GRIMVAULT", Scale(Bronze, 0.9));
  return image;
}

Image Upper_Picture() {
  Image image(640, 252);
  Skull_Keystone(image, 196, 4);
  // The front lip of the gargoyle's ledge, over its feet, and the corbel under it.
  Fill_Rect(image, 546, 218, 84, 12, [](int x, int y) {
    return Scale(0x5E5852, 0.85 + 0.25 * Noise(x * 0.4, y * 0.4, 21));
  });
  Bevel(image, 546, 218, 84, 12, 2, 0x5E5852, false);
  Fill_Polygon(image, {{556, 230}, {620, 230}, {604, 250}, {572, 250}}, [](int x, int y) {
    return Scale(0x4E4844, 0.75 + 0.2 * Noise(x * 0.4, y * 0.4, 23) - (y - 230) / 80.0);
  });
  return image;
}

Image Loading_Bar_Picture() {
  Image image(480, 40);
  Fill_Rect(image, 0, 0, 480, 40, Brushed(Iron, 31));
  Bevel(image, 0, 0, 480, 40, 3, Iron, false);
  // The fill sits exactly under the cover box: x 40..439, y 9..31.
  Fill_Rect(image, 39, 8, 402, 25, Scale(Bronze, 0.6));
  Fill_Rect(image, 40, 9, 400, 23, [](int x, int y) {
    const double across = std::abs(y - 19.5) / 11.5;
    const double flicker = Noise(x * 0.12, y * 0.3, 33) * 0.25;
    const double seam = (x - 40) % 25 == 24 ? 0.6 : 1.0;
    return Scale(Mix(0xFFE08A, 0xB0400C, across * across + flicker), seam);
  });
  for (const int x : {18, 462}) {
    Fill_Polygon(image, {{x + 0.5, 9}, {x + 11.5, 20}, {x + 0.5, 31}, {x - 10.5, 20}}, Scale(Bronze, 0.7));
    Fill_Polygon(image, {{x + 0.5, 12}, {x + 8.5, 20}, {x + 0.5, 28}, {x - 7.5, 20}}, Bronze);
    Rivet(image, x, 19, 2, Iron);
  }
  return image;
}

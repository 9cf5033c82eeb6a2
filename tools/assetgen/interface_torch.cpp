// The torch: an iron sconce, and a burning stick that shortens over eight life
// bands, each with four flickering flame frames.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "interface_art.h"

namespace {

// The left edge of each band's picture; every picture is centred on x 402 and
// reaches down to y 176, into the sconce.
constexpr int Band_X[9] = {0, 382, 384, 386, 388, 390, 392, 394, 395};
constexpr int Band_Y[9] = {0, 87, 97, 107, 117, 129, 139, 149, 159};
constexpr int Torch_Bottom = 177;

}  // namespace

Image Torch_Holder_Picture() {
  Image image(32, 34);
  const auto iron = [](int x, int y) {
    return Scale(0x4A4C52, 1.1 - (x + y) / 70.0 + 0.12 * (Noise(x * 0.5, y * 0.5, 101) - 0.5));
  };
  // Wall plate, stem, cup and rim.
  Fill_Ellipse(image, 16, 27, 9, 6.5, iron);
  Fill_Rect(image, 13, 8, 6, 16, iron);
  Fill_Polygon(image, {{4, 2}, {28, 2}, {23, 10}, {9, 10}}, iron);
  Fill_Rect(image, 3, 0, 26, 3, [](int x, int) { return Scale(0x6A6C72, 1.15 - x / 40.0); });
  Outline_Edges(image, 0x121214);
  Rivet(image, 11, 27, 1, 0x6A6C72);
  Rivet(image, 21, 27, 1, 0x6A6C72);
  Fill_Rect(image, 8, 4, 16, 1, 0x26272A);
  return image;
}

Image Torch_Flame_Picture(int band, int frame) {
  const int width = 2 * (402 - Band_X[band]);
  const int height = Torch_Bottom - Band_Y[band];
  Image image(width, height);
  const double cx = width / 2.0;
  const double flame_height = std::round(width * 1.05);
  const double stick_top = flame_height * 0.72;
  const double stick_half = std::max(2.0, width * 0.11);
  const auto seed = static_cast<std::uint32_t>(band * 10 + frame);

  // The stick: wood below, charred and glowing where it burns.
  Fill_Rect(image, static_cast<int>(std::round(cx - stick_half)), static_cast<int>(stick_top),
            static_cast<int>(2 * stick_half), height, [&](int x, int y) {
              const double from_top = y - stick_top;
              const double across = (x + 0.5 - cx) / stick_half;
              std::uint32_t wood = Scale(0x6A4424, 1.05 - across * 0.35 + 0.2 * (Noise(x * 0.8, y * 0.15, 7) - 0.5));
              if (from_top < 3) return Mix(0xFF8A20, 0x301810, from_top / 3.0);
              if (from_top < 6) return Mix(0x301810, wood, (from_top - 3) / 3.0);
              return wood;
            });

  // The flame: a flickering teardrop, white-hot at its base, red at its edges.
  const double phase = frame * std::numbers::pi / 2;
  for (int y = 0; y < static_cast<int>(flame_height); ++y)
    for (int x = 0; x < width; ++x) {
      const double v = (y + 0.5) / flame_height;  // 0 tip, 1 base
      const double sway = (Noise(v * 2.5 + frame * 1.7, frame * 3.1, seed) - 0.5) * 0.5 * (1 - v) +
                          0.12 * std::sin(phase + v * 4) * (1 - v);
      const double u = (x + 0.5 - cx) / (width / 2.0) - sway;
      // A teardrop: pointed tip, rounded base.
      const double half = std::pow(v, 0.7) * std::sqrt(std::max(0.0, 1 - std::pow(v, 6))) *
                          (0.9 + 0.12 * std::sin(phase * 1.3 + 1.1));
      const double ragged = (Noise(x * 0.35, y * 0.35 + frame * 5.0, seed + 3) - 0.5) * 0.28;
      const double inside = half + ragged * std::min(1.0, v * 2.5) - std::abs(u);
      if (inside <= 0) continue;
      const double heat = std::min(1.0, inside / std::max(0.05, half) * 0.9 + v * 0.45);
      std::uint32_t c = heat > 0.85   ? Mix(0xFFE890, 0xFFFFE8, (heat - 0.85) / 0.15)
                        : heat > 0.5  ? Mix(0xFF9A18, 0xFFE890, (heat - 0.5) / 0.35)
                        : heat > 0.22 ? Mix(0xD83A0C, 0xFF9A18, (heat - 0.22) / 0.28)
                                      : 0xA01E08;
      image.Set(x, y, c);
    }
  return image;
}

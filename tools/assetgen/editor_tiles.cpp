// The editor map's top-down tiles and marks, 32 x 32: floor, walls, door,
// stairs and alcoves in the castle's stone and colours, the party's start arrow
// and the decoration mark (drawn masked), and the grid lines.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "editor_art.h"
#include "glyphs.h"
#include "raster.h"
#include "view_textures.h"

namespace editorart {

namespace {

constexpr int Tile = 32;
// The masked marks keep pure black for "nothing": their outlines are near-black.
constexpr std::uint32_t Outline = 0x080808;
constexpr std::uint32_t Cyan = 0x30E8F0;

const viewart::Set_Style& Castle() { return viewart::Style_Of("02"); }

std::uint32_t Pixel(const viewart::Colour& c, double light) {
  return Colour(c.R * 255 * light, c.G * 255 * light, c.B * 255 * light);
}

// A tile from a texture over (u, v) in 0..1, four samples a pixel.
Image Textured(const std::function<viewart::Colour(double u, double v)>& texture, double light) {
  Image image(Tile, Tile);
  for (int y = 0; y < Tile; ++y)
    for (int x = 0; x < Tile; ++x) {
      viewart::Colour sum;
      for (int k = 0; k < 4; ++k)
        sum = sum + texture((x + 0.25 + 0.5 * (k & 1)) / Tile, (y + 0.25 + 0.5 * (k >> 1)) / Tile);
      image.Set(x, y, Pixel(sum * 0.25, light));
    }
  return image;
}

Image Brick(int variant) {
  return Textured([variant](double u, double v) { return viewart::Wall_Stone(Castle(), variant, u, v * 0.75); },
                  1.05);
}

// The arrow pointing North, in tile coordinates; turned for the other ways.
std::vector<Point> Arrow(int direction, double size, double cx = 16, double cy = 16) {
  const double k = size / 24.0;
  std::vector<Point> points = {{0, -12}, {11, 0}, {4.5, 0}, {4.5, 12}, {-4.5, 12}, {-4.5, 0}, {-11, 0}};
  for (auto& p : points) {
    const double x = p.X * k, y = p.Y * k;
    switch (direction) {
      case 1: p = {-x, -y}; break;  // South
      case 2: p = {y, -x}; break;   // West
      case 3: p = {-y, x}; break;   // East
      default: p = {x, y}; break;
    }
    p.X += cx, p.Y += cy;
  }
  return points;
}

// Pixels of `shape` that are set, grown by one pixel in the four directions.
std::vector<bool> Grown(const std::vector<bool>& shape) {
  std::vector<bool> grown = shape;
  for (int y = 0; y < Tile; ++y)
    for (int x = 0; x < Tile; ++x) {
      if (shape[y * Tile + x]) continue;
      const bool near = (x > 0 && shape[y * Tile + x - 1]) || (x < Tile - 1 && shape[y * Tile + x + 1]) ||
                        (y > 0 && shape[(y - 1) * Tile + x]) || (y < Tile - 1 && shape[(y + 1) * Tile + x]);
      grown[y * Tile + x] = near;
    }
  return grown;
}

// A mark drawn over an opaque tile: the shape in its colour, outlined.
void Put_Arrow(Image& tile, int direction, double size, std::uint32_t colour, double cx = 16, double cy = 16) {
  Image shape(Tile, Tile);
  Fill_Polygon(shape, Arrow(direction, size, cx, cy), [colour](int x, int y) {
    return Scale(colour, 1.08 - (x + y) / 160.0);
  });
  Outline_Edges(shape, Scale(colour, 0.45));
  std::vector<bool> set(Tile * Tile);
  for (int i = 0; i < Tile * Tile; ++i) set[i] = shape.Pixels[i] != Key_Colour;
  const std::vector<bool> grown = Grown(set);
  for (int i = 0; i < Tile * Tile; ++i)
    if (set[i]) tile.Pixels[i] = shape.Pixels[i];
    else if (grown[i]) tile.Pixels[i] = Outline;
}

// A masked mark: the picture on black with a near-black outline, or its mask
// (black over the shape, white elsewhere).
Image Masked(const Image& shape, bool mask) {
  std::vector<bool> set(Tile * Tile);
  for (int i = 0; i < Tile * Tile; ++i) set[i] = shape.Pixels[i] != Key_Colour;
  const std::vector<bool> grown = Grown(set);
  Image out(Tile, Tile, mask ? 0xFFFFFF : 0x000000);
  for (int i = 0; i < Tile * Tile; ++i) {
    if (!grown[i]) continue;
    if (mask) out.Pixels[i] = 0x000000;
    else out.Pixels[i] = set[i] && shape.Pixels[i] != 0 ? shape.Pixels[i] : Outline;
  }
  return out;
}

}  // namespace

Image Floor_Tile() {
  return Textured([](double u, double v) { return viewart::Floor_Tile(Castle(), u - 0.5, 1 + v); }, 0.5);
}

Image Wall_Tile() { return Brick(1); }

Image Wall_Decor_Tile() {
  Image tile = Brick(2);
  // Four small ornaments: an iron ring, a red hanging, a grating and a plant.
  Fill_Ellipse(tile, 8, 8, 5, 5, 0x2A2A2E);
  Fill_Ellipse(tile, 8, 8, 3.6, 3.6, 0x9A9CA4);
  Fill_Ellipse(tile, 8, 8, 2.2, 2.2, 0x2A2A2E);
  Fill_Rect(tile, 19, 2, 10, 12, 0x8E1A22);
  Fill_Rect(tile, 19, 2, 10, 2, 0xC8A040);
  for (int x = 20; x < 29; x += 3) Fill_Rect(tile, x, 14, 2, 2, 0x8E1A22);
  Fill_Rect(tile, 3, 19, 11, 10, 0x1A1A1C);
  for (int k = 0; k < 4; ++k) {
    Fill_Rect(tile, 3 + 3 * k, 19, 1, 10, 0x6A6C72);
    Fill_Rect(tile, 3, 19 + 3 * k, 11, 1, 0x6A6C72);
  }
  Fill_Rect(tile, 21, 25, 6, 4, 0x7A4A28);  // the plant's pot
  Fill_Ellipse(tile, 22, 22, 2.6, 2.2, 0x2E8A34);
  Fill_Ellipse(tile, 26, 21, 2.6, 2.4, 0x3AA040);
  Fill_Ellipse(tile, 24, 18.5, 2.2, 2.4, 0x4CB44C);
  return tile;
}

Image Secret_Button_Tile() {
  Image tile = Brick(1);
  Fill_Rect(tile, 20, 14, 5, 5, 0x5A0C10);
  Fill_Rect(tile, 21, 15, 3, 3, 0xE02028);
  return tile;
}

Image Fake_Wall_Tile() {
  Image tile = Brick(2);
  for (auto& p : tile.Pixels) {
    const double grey = 0.3 * Red_Of(p) + 0.59 * Green_Of(p) + 0.11 * Blue_Of(p);
    p = Colour(grey * 0.95 + 18, grey * 0.95 + 18, grey * 0.95 + 22);
  }
  return tile;
}

Image Door_Tile() {
  Image tile = Floor_Tile();
  // Stone posts at both ends and the two closed leaves between them, seen from
  // above: planks with iron bands, meeting in the middle.
  const auto post = [&tile](int x) {
    Fill_Rect(tile, x, 9, 5, 14, [](int px, int py) {
      return Pixel(viewart::Dressed_Stone(Castle(), px / 32.0, py / 32.0, 7), 1.0);
    });
    Draw_Frame(tile, x, 9, 5, 14, 0x2C2A28);
  };
  post(0);
  post(27);
  Fill_Rect(tile, 5, 12, 22, 8, [](int px, int py) {
    const double grain = viewart::Grain(px * 0.7, py * 0.15, 77);
    return Scale(0x8A5A2C, 0.8 + 0.35 * grain);
  });
  Draw_Frame(tile, 5, 12, 22, 8, 0x3A2412);
  Fill_Rect(tile, 15, 12, 2, 8, 0x2A180C);
  for (int x : {8, 12, 19, 23}) Fill_Rect(tile, x, 12, 1, 8, 0x4A4C52);
  Fill_Rect(tile, 14, 15, 1, 2, 0xC8A040);
  Fill_Rect(tile, 17, 15, 1, 2, 0xC8A040);
  return tile;
}

Image Stairs_Tile(bool up, int direction) {
  Image tile(Tile, Tile);
  const auto stone = [](int x, int y) {
    return viewart::Dressed_Stone(Castle(), x / 32.0, y / 32.0, 140);
  };
  if (up) {
    // Five steps climbing towards the top, each lit on its nosing.
    for (int y = 0; y < Tile; ++y)
      for (int x = 0; x < Tile; ++x) {
        const int step = std::min(4, (Tile - 1 - y) * 5 / Tile);
        const int within = y - (Tile - (step + 1) * Tile / 5);
        double light = 0.42 + 0.16 * step;
        if (within == 0) light *= 1.4;
        if (within >= Tile / 5 - 1) light *= 0.45;
        tile.Set(x, y, Pixel(stone(x, y), light));
      }
  } else {
    // A pit: rings of steps going down into the dark.
    for (int y = 0; y < Tile; ++y)
      for (int x = 0; x < Tile; ++x) {
        const int ring = std::min(std::min(x, Tile - 1 - x), std::min(y, Tile - 1 - y));
        const int step = std::min(4, ring / 3);
        double light = 0.95 - 0.19 * step;
        if (ring % 3 == 0 && step < 4) light *= 1.25;
        tile.Set(x, y, Pixel(stone(x, y), light));
      }
  }
  if (direction >= 0) Put_Arrow(tile, direction, 20, Cyan);
  return tile;
}

Image Alcove_Tile(int direction) {
  Image tile = Brick(1);
  // The recess opens on the side the arrow points to.
  int x = 9, y = 1, w = 14, h = 7;
  if (direction == 1) y = Tile - 1 - h;
  if (direction == 2 || direction == 3) {
    std::swap(w, h);
    x = direction == 2 ? 1 : Tile - 1 - w;
    y = 9;
  }
  Fill_Rect(tile, x, y, w, h, 0x141210);
  Draw_Frame(tile, x, y, w, h, 0xB8B0A4);
  Fill_Rect(tile, x + 1, y + 1, w - 2, h - 2, 0x26211C);
  Put_Arrow(tile, direction, 14, 0xF0C848, direction >= 2 ? (direction == 2 ? 19 : 13) : 16,
            direction <= 1 ? (direction == 0 ? 19 : 13) : 16);
  return tile;
}

Image Grid_Line(int width, int height) { return Image(width, height, 0x0A0A0A); }

Image Entry_Arrow(int direction, bool mask) {
  Image shape(Tile, Tile);
  Fill_Polygon(shape, Arrow(direction, 26), [](int x, int y) {
    return Colour(40, 200 + (32 - x - y) * 1.2, 70);
  });
  Outline_Edges(shape, 0x127A24);
  return Masked(shape, mask);
}

Image Decor_Tile(Decor_Mark which) {
  const std::uint32_t colour = which == Decor_Mark::Animated ? 0x38E0F0 : 0xF0D838;
  Image shape(Tile, Tile);
  std::vector<Point> star;
  for (int k = 0; k < 10; ++k) {
    const double angle = -3.14159265358979 / 2 + k * 3.14159265358979 / 5;
    const double r = k % 2 ? 3.6 : 9.0;
    star.push_back({16 + r * std::cos(angle), 11 + r * std::sin(angle)});
  }
  Fill_Polygon(shape, star, colour);
  Draw_Glyph_Text(shape, 2, 22, "DECOR", colour);
  return Masked(shape, which == Decor_Mark::Mask);
}

}  // namespace editorart

// The artwork behind the editor's windows: the save dialog's dungeon, the
// properties dialog's stone walls and the about window's corridor and title.
#include <algorithm>
#include <cmath>

#include "editor_art.h"
#include "glyphs.h"
#include "raster.h"

namespace editorart {

namespace {

// Darkens towards the edges, so the controls in front stand out.
void Vignette(Image& image, double strength) {
  const double cx = image.Width / 2.0, cy = image.Height / 2.0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      const double k = 1 - strength * std::min(1.0, (dx * dx + dy * dy) / 2);
      image.Set(x, y, Scale(image.Get(x, y), k));
    }
}

// Fine grain over an enlarged picture, so it does not look smeared.
void Grain_Over(Image& image, std::uint32_t seed) {
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      image.Set(x, y, Scale(image.Get(x, y), 0.94 + 0.12 * Hash_Unit(x, y, seed)));
}

Image Cut(const Image& src, int x, int y, int width, int height) {
  Image out(width, height, 0);
  for (int ty = 0; ty < height; ++ty)
    for (int tx = 0; tx < width; ++tx) out.Set(tx, ty, src.Get(x + tx, y + ty));
  return out;
}

Image Stone_Wall(int width, int height, int block_width, int block_height, std::uint32_t stone,
                 std::uint32_t mortar, std::uint32_t seed) {
  Image image(width, height, mortar);
  Fill_Stone(image, 0, 0, width, height, {block_width, block_height, stone, mortar, 0.22, 0.4, seed});
  return image;
}

// Text with a dark edge all round, scale x scale pixels a font pixel.
void Lettering(Image& image, int x, int y, const char* text, std::uint32_t colour, int scale) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (dx || dy) Draw_Glyph_Text(image, x + dx, y + dy, text, 0x140C04, scale);
  Draw_Glyph_Text(image, x, y + 1, text, Scale(colour, 0.55), scale);
  Draw_Glyph_Text(image, x, y, text, colour, scale);
}

}  // namespace

Image Save_Background() {
  const Image view = Corridor_View("03", 3, true);
  Image big = Smooth_Scaled(view, 1044, 652);
  Image out = Cut(big, 0, 22, 1044, 608);
  Grain_Over(out, 9101);
  Vignette(out, 0.55);
  return out;
}

Image Properties_Background() {
  Image wall = Stone_Wall(1100, 714, 96, 48, 0x8A8276, 0x3C3834, 9201);
  Vignette(wall, 0.35);
  return wall;
}

Image Properties_Panel() {
  Image wall = Stone_Wall(960, 587, 72, 36, 0x4C4842, 0x1E1C1A, 9301);
  Vignette(wall, 0.3);
  return wall;
}

Image About_Background() {
  const Image view = Corridor_View("02", 2, true);
  Image big = Smooth_Scaled(view, 664, 415);
  Image out = Cut(big, 0, 70, 664, 236);
  Grain_Over(out, 9401);
  // A dark band behind the title.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < out.Width; ++x)
      out.Set(x, y, Scale(out.Get(x, y), 0.25 + 0.75 * y / 48.0 * y / 48.0));
  const char* title = "GRIMVAULT ADVENTURE EDITOR";
  const int scale = 3;
  Lettering(out, (out.Width - Glyph_Text_Width(title, scale)) / 2, 10, title, 0xE8B840, scale);
  Vignette(out, 0.4);
  return out;
}

}  // namespace editorart

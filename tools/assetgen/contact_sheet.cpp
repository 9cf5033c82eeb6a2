// The contact sheet: packages one after another, each a heading and then a grid
// of cells holding a thumbnail (the key colour shown as slate) and its name.
#include "contact_sheet.h"

#include <algorithm>

#include "glyphs.h"
#include "raster.h"

namespace {

constexpr int Columns = 14;
constexpr int Cell_Width = 140;
constexpr int Thumb_Width = 132;
constexpr int Thumb_Height = 84;
constexpr int Cell_Height = Thumb_Height + 14;
constexpr int Heading_Height = 24;
constexpr std::uint32_t Sheet_Colour = 0x101010;
constexpr std::uint32_t Key_Shown_As = 0x34344A;

std::string Label(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

Image Thumbnail(const Image& picture) {
  // Shrinks by a whole factor only, so pixels stay crisp and comparable.
  int factor = 1;
  while (picture.Width / factor > Thumb_Width || picture.Height / factor > Thumb_Height) ++factor;
  Image thumb = factor == 1 ? picture : Resized(picture, picture.Width / factor, picture.Height / factor);
  for (auto& p : thumb.Pixels)
    if (p == Key_Colour) p = Key_Shown_As;
  return thumb;
}

}  // namespace

Image Contact_Sheet(const std::vector<Sheet_Picture>& pictures) {
  // Rows needed: a heading per package and its cells.
  int height = 8;
  for (std::size_t i = 0; i < pictures.size();) {
    std::size_t j = i;
    while (j < pictures.size() && pictures[j].Package == pictures[i].Package) ++j;
    const int count = static_cast<int>(j - i);
    height += Heading_Height + (count + Columns - 1) / Columns * Cell_Height + 8;
    i = j;
  }
  Image sheet(Columns * Cell_Width + 8, height, Sheet_Colour);

  int y = 8;
  for (std::size_t i = 0; i < pictures.size();) {
    Draw_Glyph_Text(sheet, 8, y + 4, pictures[i].Package, 0xE0C060, 2);
    y += Heading_Height;
    int column = 0;
    std::size_t j = i;
    for (; j < pictures.size() && pictures[j].Package == pictures[i].Package; ++j) {
      const Image thumb = Thumbnail(pictures[j].Picture);
      const int x = 4 + column * Cell_Width;
      Fill_Rect(sheet, x + 1, y, Thumb_Width + 4, Thumb_Height + 2, 0x1C1C1C);
      for (int ty = 0; ty < thumb.Height; ++ty)
        for (int tx = 0; tx < thumb.Width; ++tx)
          sheet.Set(x + 3 + (Thumb_Width - thumb.Width) / 2 + tx, y + 1 + (Thumb_Height - thumb.Height) / 2 + ty,
                    thumb.Get(tx, ty));
      Draw_Glyph_Text(sheet, x + 3, y + Thumb_Height + 4, Label(pictures[j].Name), 0xC8C8C8);
      if (++column == Columns) {
        column = 0;
        y += Cell_Height;
      }
    }
    if (column != 0) y += Cell_Height;
    y += 8;
    i = j;
  }
  return sheet;
}

// The editor's previews: the thing one cell ahead as the game's view shows it,
// built from the game's own family renderers and shrunk to the editor's size.
// The view's front face one cell ahead (position 04) is 256 x 193 pixels; the
// previews show that rectangle at 5/16 (walls, alcoves) or about 3/8 (doors,
// stairs).
#include <algorithm>
#include <cmath>

#include "editor_art.h"
#include "interface_art.h"
#include "raster.h"
#include "view_families.h"
#include "view_geometry.h"

namespace editorart {

namespace {

using viewart::Find_Place;
using viewart::View_Place;

const View_Place& Place(const char* code) { return *Find_Place(code); }

// Copies a view picture onto the view at its screen position.
void Put(Image& view, const Image& picture, int screen_x, int screen_y) {
  Blit(view, picture, screen_x - viewart::View_Left, screen_y - viewart::View_Top);
}

void Put_Wall(Image& view, const std::string& set, int code, const char* place_code) {
  const View_Place& place = Place(place_code);
  Image wall;
  viewart::Render_Wall(set, code, place, wall);
  Put(view, wall, place.Bitmap.X, place.Bitmap.Y);
}

// The backdrop with the plain side walls of the cell ahead.
Image Cell_Ahead(const std::string& set) { return Corridor_View(set, 1, false); }

// The front face one cell ahead, from its top, cut to `rows` at `width` wide.
Image Front_Face(const Image& view, int width, int rows) {
  const View_Place& p = Place("04");
  const double scale = static_cast<double>(p.Bitmap.W) / width;
  return Area_Scaled(view, p.Bitmap.X - viewart::View_Left, p.Bitmap.Y - viewart::View_Top, p.Bitmap.W,
                     rows * scale, width, rows);
}

constexpr std::uint32_t Blue_Top = 0x1A2A66;
constexpr std::uint32_t Blue_Bottom = 0x3654A8;

// A decoration standing one cell ahead, on blue, framed from the ceiling down
// to a little below its foot.
Image Decor_On_Blue(const Image& decor) {
  const View_Place& p = Place("04");
  Image view(viewart::View_Width, viewart::View_Height, 0);
  for (int y = 0; y < view.Height; ++y)
    Fill_Rect(view, 0, y, view.Width, 1, Mix(Blue_Top, Blue_Bottom, static_cast<double>(y) / view.Height));
  const viewart::Cell_Centre c = viewart::Centre_Of(p);
  // A soft shadow on the floor under the foot.
  const double sx = c.Centre_X - viewart::View_Left, sy = c.Floor_Y - viewart::View_Top;
  for (int y = 0; y < view.Height; ++y)
    for (int x = 0; x < view.Width; ++x) {
      const double dx = (x - sx) / 60.0, dy = (y - sy) / 9.0;
      const double d = dx * dx + dy * dy;
      if (d < 1) view.Set(x, y, Scale(view.Get(x, y), 0.55 + 0.45 * d));
    }
  Put(view, decor, p.Bitmap.X, p.Bitmap.Y);
  const double top = p.Bitmap.Y + 8, bottom = c.Floor_Y + 8;
  const double height = bottom - top, width = height * 4 / 3;
  return Area_Scaled(view, c.Centre_X - width / 2 - viewart::View_Left, top - viewart::View_Top, width, height, 128,
                     96);
}

}  // namespace

Image Corridor_View(const std::string& set, int cells, bool closed) {
  Image view;
  viewart::Render_Backdrop(set, false, view);
  // The party's own cell, then the cells ahead.
  static const char* const Sides[][2] = {{"01", "02"}, {"06", "07"}, {"11", "12"}, {"20", "21"}};
  static const char* const Ends[] = {"04", "10", "15"};
  cells = std::clamp(cells, 0, 3);
  // Far to near, as the game draws.
  if (closed && cells < 3) Put_Wall(view, set, 1, Ends[cells]);
  for (int row = cells; row >= 0; --row) {
    Put_Wall(view, set, 1, Sides[row][0]);
    Put_Wall(view, set, 2, Sides[row][1]);
  }
  return view;
}

Image Wall_Preview(const std::string& set, int code) {
  // Code 0 has no wall: the corridor runs on into the dark.
  Image view = Corridor_View(set, 3, false);
  if (code > 0) Put_Wall(view, set, code, "04");
  Image preview = Front_Face(view, 80, 59);
  // In the game a fake wall looks like any wall; the editor shows it grey,
  // so the author can tell it from the plain wall.
  if (code == 5)
    for (auto& p : preview.Pixels) {
      const double grey = 0.3 * Red_Of(p) + 0.59 * Green_Of(p) + 0.11 * Blue_Of(p);
      p = Colour(grey * 0.9 + 24, grey * 0.9 + 24, grey * 0.9 + 30);
    }
  return preview;
}

Image Door_Preview(const std::string& set, int kind, bool button, int height) {
  Image view = Cell_Ahead(set);
  const View_Place& p = Place("04");
  Image door;
  viewart::Render_Door(set, kind, p, 'a', door);
  const viewart::Screen_Rect at = viewart::Door_Rect(p);
  Put(view, door, at.X, at.Y);
  if (!button) {
    Image cover;
    viewart::Render_No_Button(set, 1, cover);
    const viewart::Screen_Rect pillar = viewart::No_Button_Rect(1);
    Put(view, cover, pillar.X, pillar.Y);
  }
  return Front_Face(view, 96, height);
}

Image Stair_Preview(const std::string& set, bool up) {
  Image view = Cell_Ahead(set);
  const View_Place& p = Place("04");
  Image stair;
  viewart::Render_Stair(set, p, up, stair);
  Put(view, stair, p.Bitmap.X, p.Bitmap.Y);
  return Front_Face(view, 84, 63);
}

Image Alcove_Preview(const std::string& set) {
  Image view = Corridor_View(set, 3, false);
  const View_Place& p = Place("04");
  Image alcove;
  viewart::Render_Alcove(set, p, alcove);
  Put(view, alcove, p.Bitmap.X, p.Bitmap.Y);
  return Front_Face(view, 80, 59);
}

Image Statue_Preview() {
  Image statue;
  viewart::Render_Statue(Place("04"), statue);
  return Decor_On_Blue(statue);
}

Image Flame_Preview(int frame) {
  Image pedestal;
  viewart::Render_Flame_Pedestal(Place("04"), frame, pedestal);
  return Decor_On_Blue(pedestal);
}

Image Item_Preview(int item) {
  Image icon = Item_Icon_Picture(item);
  for (auto& p : icon.Pixels) {
    if (p == Key_Colour) p = 0xFFFFFF;
    // The editor shows the small healing potion green: its red liquid turns.
    const int r = Red_Of(p), g = Green_Of(p), b = Blue_Of(p);
    if (item == 3 && r > 60 && r > 2 * g && r > 2 * b) p = Colour(g, r, b);
  }
  return icon;
}

Image No_Item_Picture() {
  // An empty slot on the items' white: a dashed outline.
  Image image(32, 32, 0xFFFFFF);
  for (int i = 4; i < 28; ++i) {
    if ((i / 3) % 2) continue;
    image.Set(i, 4, 0xA0A0A0), image.Set(i, 27, 0xA0A0A0);
    image.Set(4, i, 0xA0A0A0), image.Set(27, i, 0xA0A0A0);
  }
  return image;
}

}  // namespace editorart

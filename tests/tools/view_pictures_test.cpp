// The pictures of the first-person view: every catalogue entry renders, fits
// its place on the screen, covers the face of the perspective model, and shows
// its buttons and openings exactly where the mouse looks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "image.h"
#include "resources/catalogue.h"
#include "view/view_tables.h"

namespace {

struct Point {
  int X, Y;
};

std::string Two_Digits(int code) { return std::string(code < 10 ? "0" : "") + std::to_string(code); }

// The view's own points, by two-digit code, of the rows that have one.
std::map<std::string, Point> View_Points(bool (*has)(const View_Position_Row&), View_Point View_Position_Row::*point,
                                         int View_Position_Row::*code = &View_Position_Row::Code) {
  std::map<std::string, Point> points;
  for (const View_Position_Row& row : View_Positions)
    if (has(row)) points[Two_Digits(row.*code)] = {(row.*point).X, (row.*point).Y};
  return points;
}

// Picture points of the 23 view positions.
const std::map<std::string, Point> Picture_Point =
    View_Points([](const View_Position_Row& r) { return r.Code > 0; }, &View_Position_Row::Picture);
const std::map<std::string, Point> Door_Point =
    View_Points([](const View_Position_Row& r) { return r.Face == View_Face::Front; }, &View_Position_Row::Door);
const std::map<std::string, Point> No_Button_Point =
    View_Points([](const View_Position_Row& r) { return r.Has_No_Button; }, &View_Position_Row::No_Button);
// The row ahead (1..3) of each position with an overlay.
const std::map<std::string, int> Row_Of_Overlay = [] {
  std::map<std::string, int> rows;
  for (const View_Position_Row& r : View_Positions)
    if (r.Has_No_Button) rows[Two_Digits(r.Code)] = r.Ahead;
  return rows;
}();
// The first item point of each row code (the centre positions).
const std::map<std::string, Point> Item_Point =
    View_Points([](const View_Position_Row& r) { return r.Item_Row_Code != 0 && r.Right == 0; },
                &View_Position_Row::Item, &View_Position_Row::Item_Row_Code);

constexpr int View_Left = 20, View_Right = 371, View_Top = 73, View_Bottom = 292;
const char* const Sets[] = {"02", "03"};
const char* const Fronts[] = {"03", "04", "05", "08", "09", "10", "13", "14", "15", "16", "17"};

const std::set<std::string> View_Packages = {
    "Wallset02.bin", "Wallset03.bin", "Doors02.bin",   "Doors03.bin",      "Stairs02.bin",
    "Stairs03.bin",  "Alcove_Items.bin", "Alcoves02.bin", "Alcoves03.bin", "SDecors.bin",
    "ADecors.bin"};

// Rendered pictures, kept for the whole program: several tests look at the same ones.
const Image& Picture(const std::string& name) {
  static std::map<std::string, Image> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    Image image;
    EXPECT_TRUE(Render_View_Picture(name, image)) << name;
    it = cache.emplace(name, std::move(image)).first;
  }
  return it->second;
}

bool Opaque(const Image& image, int x, int y) { return image.Get(x, y) != Key_Colour; }

// The screen point where the view draws a picture (items at their first slot).
Point Screen_Point_Of(const std::string& name) {
  const auto digits = [&](std::size_t at) { return name.substr(at, 2); };
  if (name.rfind("Backdrop", 0) == 0) return {20, 73};
  if (name.rfind("door_mech", 0) == 0) return {180, 76};
  if (name.rfind("No_Button", 0) == 0) return No_Button_Point.at(name[11] == 'a' ? "04" : name[11] == 'b' ? "10" : "15");
  if (name.rfind("AL_Item", 0) == 0) return Item_Point.at(digits(10));
  if (name.rfind("AL", 0) == 0) return Picture_Point.at(digits(5));
  if (name.rfind("ST", 0) == 0) return Picture_Point.at(digits(5));
  if (name.rfind("W", 0) == 0) return Picture_Point.at(digits(7));
  if (name.rfind("D", 0) == 0) return Door_Point.at(digits(7));
  if (name.rfind("SDecor", 0) == 0) return Picture_Point.at(digits(9));
  return Picture_Point.at(digits(9));  // ADecor
}

std::vector<std::string> View_Names() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const auto& e : Catalogue())
    if (e.Kind == Resource_Kind::Picture && View_Packages.count(e.Package) && seen.insert(e.Name).second)
      names.push_back(e.Name);
  return names;
}

TEST(View_Pictures, EveryViewEntryRendersAndNoOtherNameDoes) {
  const std::vector<std::string> names = View_Names();
  EXPECT_EQ(names.size(), 760u);
  for (const auto& name : names) {
    const Image& image = Picture(name);
    ASSERT_GT(image.Width, 0) << name;
    ASSERT_GT(image.Height, 0) << name;
    EXPECT_TRUE(std::any_of(image.Pixels.begin(), image.Pixels.end(),
                            [](std::uint32_t p) { return p != Key_Colour; }))
        << name << " is empty";
  }
  for (const auto& e : Catalogue()) {
    if (View_Packages.count(e.Package)) continue;
    Image image;
    EXPECT_FALSE(Render_View_Picture(e.Name, image)) << e.Name;
  }
  for (const char* name : {"W04_01_04.bmp", "W02_07_04.bmp", "W02_01_24.bmp", "W02_01_04.BMP",
                           "D02_01_06a.bmp", "D02_03_04a.bmp", "D02_01_04f.bmp", "No_Button02d.bmp",
                           "ST02_04x.bmp", "AL_Item01_04.bmp", "AL_Item02_05.bmp", "AL02_00.bmp",
                           "SDecor02_04.bmp", "SDecor01_06.bmp", "ADecor01_04i.bmp", "door_mech01.bmp",
                           "Backdrop02c.bmp", ""}) {
    Image image;
    EXPECT_FALSE(Render_View_Picture(name, image)) << name;
  }
}

TEST(View_Pictures, EveryPictureFitsItsPlaceOnTheScreen) {
  for (const auto& name : View_Names()) {
    const Image& image = Picture(name);
    const Point p = Screen_Point_Of(name);
    // Items are drawn up to 10 pixels either side of their first point.
    const int spread = name.rfind("AL_Item", 0) == 0 ? 10 : 0;
    EXPECT_GE(p.X - spread, View_Left) << name;
    EXPECT_GE(p.Y, View_Top) << name;
    EXPECT_LE(p.X + spread + image.Width - 1, View_Right) << name;
    EXPECT_LE(p.Y + image.Height - 1, View_Bottom) << name;
  }
  for (const char* set : Sets) {
    const Image& backdrop = Picture(std::string("Backdrop") + set + "a.bmp");
    EXPECT_EQ(backdrop.Width, 352);
    EXPECT_EQ(backdrop.Height, 220);
    for (const char v : {'a', 'b'}) {
      const Image& b = Picture(std::string("Backdrop") + set + v + ".bmp");
      EXPECT_EQ(std::count(b.Pixels.begin(), b.Pixels.end(), Key_Colour), 0) << "backdrops are opaque";
    }
    EXPECT_NE(Picture(std::string("Backdrop") + set + "a.bmp").Pixels,
              Picture(std::string("Backdrop") + set + "b.bmp").Pixels);
  }
}

// Faces of the model: a front face fills its rectangle from the ceiling line
// down to the floor line; a side face at lateral L fills, in its columns, the
// rows between y = 153 - d / (4|L|) and y = 153 + d / (2|L|), d = |x - 196|.
struct Face_Case {
  const char* Code;
  double Lateral;  // 0 for front faces
  int X0, X1;      // columns of the face on the screen, [X0, X1)
  int Top;         // front faces: the ceiling row
};
const Face_Case Face_Cases[] = {
    {"01", 0.5, 20, 68, 0},    {"02", 0.5, 324, 372, 0},  {"06", 0.5, 68, 116, 0},
    {"07", 0.5, 276, 324, 0},  {"11", 0.5, 116, 148, 0},  {"12", 0.5, 244, 276, 0},
    {"18", 1.5, 20, 52, 0},    {"19", 1.5, 340, 372, 0},  {"20", 0.5, 148, 164, 0},
    {"21", 0.5, 228, 244, 0},  {"22", 1.5, 52, 100, 0},   {"23", 1.5, 298, 340, 0},
    {"03", 0, 20, 68, 89},     {"04", 0, 68, 324, 89},    {"05", 0, 324, 372, 89},
    {"08", 0, 20, 116, 113},   {"09", 0, 276, 372, 113},  {"10", 0, 116, 276, 113},
    {"13", 0, 20, 52, 129},    {"14", 0, 52, 148, 129},   {"15", 0, 148, 244, 129},
    {"16", 0, 244, 340, 129},  {"17", 0, 340, 372, 129},
};

TEST(View_Pictures, WallsCoverExactlyTheFaceOfTheModel) {
  for (const char* set : Sets)
    for (const Face_Case& f : Face_Cases) {
      const std::string name = std::string("W") + set + "_01_" + f.Code + ".bmp";
      const Image& image = Picture(name);
      const Point p = Picture_Point.at(f.Code);
      int wrong = 0;
      for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
          const int sx = p.X + x, sy = p.Y + y;
          double top, bottom;
          if (f.Lateral == 0) {
            top = f.Top, bottom = 153 + 2 * (153 - f.Top);
          } else {
            const double d = std::abs(sx - 196.0);
            top = 153 - d / (4 * f.Lateral), bottom = 153 + d / (2 * f.Lateral);
          }
          // Rows exactly on a boundary may go either way.
          if (std::abs(sy - top) < 1e-6 || std::abs(sy - bottom) < 1e-6) continue;
          const bool inside = sx >= f.X0 && sx < f.X1 && sy > top && sy < bottom;
          if (inside != Opaque(image, x, y) && ++wrong <= 3)
            ADD_FAILURE() << name << " at (" << sx << "," << sy << ") should be "
                          << (inside ? "opaque" : "clear");
        }
      EXPECT_EQ(wrong, 0) << name;
      // Stairs and alcoves of a position share the wall's bitmap.
      for (const std::string& other : {std::string("ST") + set + "_" + f.Code + "u.bmp",
                                       std::string("ST") + set + "_" + f.Code + "d.bmp",
                                       std::string("AL") + set + "_" + f.Code + ".bmp"}) {
        EXPECT_EQ(Picture(other).Width, image.Width) << other;
        EXPECT_EQ(Picture(other).Height, image.Height) << other;
      }
    }
}

struct Rect {
  int X0, Y0, X1, Y1;  // inclusive screen pixels
  bool Holds(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

// Compares picture b (at pb) with picture a (at pa) over b's area: they must
// differ at every pixel inside `feature` and agree everywhere else.
void Expect_Differs_Only_Inside(const std::string& a, Point pa, const std::string& b, Point pb,
                                Rect feature) {
  const Image& ia = Picture(a);
  const Image& ib = Picture(b);
  int same_inside = 0, differ_outside = 0;
  for (int y = 0; y < ib.Height; ++y)
    for (int x = 0; x < ib.Width; ++x) {
      const int sx = pb.X + x, sy = pb.Y + y;
      const int ax = sx - pa.X, ay = sy - pa.Y;
      if (!ia.Inside(ax, ay)) continue;
      const bool same = ia.Get(ax, ay) == ib.Get(x, y);
      if (feature.Holds(sx, sy)) same_inside += same;
      else differ_outside += !same;
    }
  EXPECT_EQ(same_inside, 0) << b << " over " << a << ": pixels of the feature look like " << a;
  EXPECT_EQ(differ_outside, 0) << b << " over " << a << ": pixels outside the feature changed";
}

TEST(View_Pictures, HiddenButtonAndAlcoveOpeningLieOnTheMouseRectangles) {
  const Point at04 = Picture_Point.at("04");
  Expect_Differs_Only_Inside("W02_01_04.bmp", at04, "W02_04_04.bmp", at04, {236, 233, 247, 242});
  Expect_Differs_Only_Inside("W03_01_04.bmp", at04, "W03_04_04.bmp", at04, {206, 235, 213, 244});
  Expect_Differs_Only_Inside("W02_01_04.bmp", at04, "AL02_04.bmp", at04, {156, 144, 236, 184});
  Expect_Differs_Only_Inside("W03_01_04.bmp", at04, "AL03_04.bmp", at04, {146, 154, 231, 184});
  // A fake wall looks like a plain one.
  for (const char* set : Sets)
    for (const auto& [code, point] : Picture_Point)
      EXPECT_EQ(Picture(std::string("W") + set + "_05_" + code + ".bmp").Pixels,
                Picture(std::string("W") + set + "_01_" + code + ".bmp").Pixels);
}

TEST(View_Pictures, DoorButtonLiesOnTheMouseRectangleAndTheOverlayHidesIt) {
  const char* const row_letter[] = {"", "a", "b", "c"};
  for (const char* set : Sets)
    for (const char* kind : {"01", "02"})
      for (const char frame : std::string("abcde")) {
        // At 04: the overlay is the pillar, and differs from the door exactly on the button.
        const std::string door04 = std::string("D") + set + "_" + kind + "_04" + frame + ".bmp";
        Expect_Differs_Only_Inside(door04, Door_Point.at("04"), std::string("No_Button") + set + "a.bmp",
                                   No_Button_Point.at("04"), {274, 165, 283, 178});
        // Elsewhere: the overlay covers a button that lies well inside it.
        for (const auto& [code, nb] : No_Button_Point) {
          const int row = Row_Of_Overlay.at(code);
          const std::string door = std::string("D") + set + "_" + kind + "_" + code + frame + ".bmp";
          const std::string overlay = std::string("No_Button") + set + row_letter[row] + ".bmp";
          const Image& d = Picture(door);
          const Image& o = Picture(overlay);
          const Point dp = Door_Point.at(code);
          int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
          for (int y = 0; y < o.Height; ++y)
            for (int x = 0; x < o.Width; ++x) {
              const int dx = nb.X + x - dp.X, dy = nb.Y + y - dp.Y;
              ASSERT_TRUE(d.Inside(dx, dy)) << overlay << " reaches out of " << door;
              ASSERT_TRUE(Opaque(o, x, y)) << overlay;
              if (d.Get(dx, dy) == o.Get(x, y)) continue;
              x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
          ASSERT_GE(x1, 0) << door << " shows no button under " << overlay;
          EXPECT_GT(x0, 0) << door;
          EXPECT_LT(x1, o.Width - 1) << door;
          EXPECT_GT(y0, o.Height / 4) << door;
          EXPECT_LT(y1, o.Height * 3 / 4) << door;
        }
      }
}

TEST(View_Pictures, DoorLeafRisesFromClosedToOpen) {
  for (const char* set : Sets)
    for (const char* kind : {"01", "02"})
      for (const char* code : Fronts) {
        std::size_t last_clear = 0;
        for (const char frame : std::string("abcde")) {
          const Image& d = Picture(std::string("D") + set + "_" + kind + "_" + code + frame + ".bmp");
          const std::size_t clear = std::count(d.Pixels.begin(), d.Pixels.end(), Key_Colour);
          if (frame != 'a') {
            EXPECT_GT(clear, last_clear) << set << kind << code << frame;
          }
          last_clear = clear;
        }
      }
  // The bottom of the opening at 04: the wooden leaf closes it, the open door shows through.
  const Point p = Door_Point.at("04");
  for (const char* set : Sets) {
    EXPECT_TRUE(Opaque(Picture(std::string("D") + set + "_01_04a.bmp"), 196 - p.X, 245 - p.Y));
    for (const char* kind : {"01", "02"})
      EXPECT_FALSE(Opaque(Picture(std::string("D") + set + "_" + kind + "_04e.bmp"), 196 - p.X, 245 - p.Y));
  }
}

TEST(View_Pictures, FlameMovesOverItsEightFrames) {
  for (const char* code : Fronts) {
    std::set<std::vector<std::uint32_t>> frames;
    for (const char f : std::string("abcdefgh"))
      frames.insert(Picture(std::string("ADecor01_") + code + f + ".bmp").Pixels);
    EXPECT_EQ(frames.size(), 8u) << code;
  }
}

TEST(View_Pictures, ItemsStandOnTheShelfInTheMiddleOfTheirPicture) {
  const std::map<std::string, Point> size = {{"04", {80, 35}}, {"10", {50, 22}}, {"15", {30, 14}}};
  for (int item = 2; item <= 6; ++item)
    for (const auto& [row, wh] : size) {
      const std::string name = "AL_Item0" + std::to_string(item) + "_" + row + ".bmp";
      const Image& image = Picture(name);
      EXPECT_EQ(image.Width, wh.X) << name;
      EXPECT_EQ(image.Height, wh.Y) << name;
      bool on_shelf = false;
      for (int x = 0; x < image.Width; ++x) on_shelf = on_shelf || Opaque(image, x, image.Height - 1);
      EXPECT_TRUE(on_shelf) << name;
      // Narrow enough that five of them, spread by 10 pixels, stay in the opening.
      for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
          if (Opaque(image, x, y)) {
            EXPECT_LE(std::abs(2 * x + 1 - image.Width), image.Width * 45 / 100 + 1) << name;
          }
    }
}

TEST(View_Pictures, RenderingIsRepeatable) {
  for (const char* name : {"W03_06_04.bmp", "D02_02_10c.bmp", "ADecor01_04e.bmp", "ST03_15d.bmp"}) {
    Image again;
    ASSERT_TRUE(Render_View_Picture(name, again));
    EXPECT_EQ(again.Pixels, Picture(name).Pixels) << name;
  }
}

}  // namespace

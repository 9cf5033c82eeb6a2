// The map tick: tiles, objects, grid and start arrow on the map picture, the
// panel's labels and the floor palette's flame.
#include <QPushButton>

#include "busy_level.h"
#include "map_view_fixture.h"
#include "mapview/preview_alcoves.h"
#include "shot_checks.h"
#include "tools/tools1.h"
#include "tools/tools2.h"
#include "widgets/tab_control.h"

namespace map_test {
namespace {

// A masked draw of `shape` with `mask` over `under`, as the pair leaves it.
QImage Masked(const QImage& under, const char* mask_name, const char* shape_name) {
  const QImage& mask = picture(QString::fromLatin1(mask_name));
  const QImage& shape = picture(QString::fromLatin1(shape_name));
  QImage out = under;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, (out.pixel(x, y) & mask.pixel(x, y)) | shape.pixel(x, y));
  return out;
}

QImage Tile(const char* name) { return picture(QString::fromLatin1(name)); }

TEST_F(Map_View, CellShowsTheTileOfItsHighestCode) {
  struct Case {
    const char* sides[4];
    const char* tile;  // nullptr: the background
  } const cases[] = {
      {{"00", "00", "00", "01"}, "Wall_Tile"},     {{"01", "03", "04", "01"}, "Secret_Button"},
      {{"06", "05", "01", "01"}, "Wall_Decor"},    {{"", "", "", ""}, nullptr},
      {{"00", "00", "02", "00"}, "Wall_Tile"},     {{"05", "04", "00", "00"}, "Fake_Wall"},
      {{"03", "00", "00", "00"}, "Wall_Decor"},    {{"07", "00", "", "1"}, "Floor_Tile"},
      {{"07", "", "0", "99"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile ? c.tile : "background");
    for (int side = 1; side <= 4; ++side) Level_Map[1][5][5][side] = c.sides[side - 1];
    tick();
    QImage expected(32, 32, QImage::Format_RGB32);
    expected.fill(map().Map->backgroundColour());
    if (c.tile) expected = Tile(c.tile);
    EXPECT_EQ(Inside(Map_Cell(5, 5)), Inside(expected));
  }
}

TEST_F(Map_View, RingAndRowsFollowTheScrollBar) {
  tick();
  // The start map: a ring of alternating plain walls around open floor.
  EXPECT_EQ(Inside(Map_Cell(0, 0)), Inside(Tile("Wall_Tile")));
  EXPECT_EQ(Inside(Map_Cell(31, 12)), Inside(Tile("Wall_Tile")));
  EXPECT_EQ(Inside(Map_Cell(2, 1)), Inside(Tile("Floor_Tile")));  // (1, 1) holds the start arrow
  map().VScroll1->setValue(19);
  tick();
  EXPECT_EQ(Inside(Map_Cell(12, 31, 19)), Inside(Tile("Wall_Tile")));
  EXPECT_EQ(Inside(Map_Cell(12, 30, 19)), Inside(Tile("Floor_Tile")));
}

TEST_F(Map_View, DoorFollowsTheScrollBarOrLeavesThePicture) {
  Doors[1][1] = Door{5, 3, 1, 1, "01", 1, 1};
  struct Case {
    int top_row;
    int pixel_y;  // -1: not on the picture
  } const cases[] = {{0, 96}, {2, 32}, {4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top_row);
    map().VScroll1->setValue(c.top_row);
    Doors[1][1].X = 0;
    Doors[1][1].Y = 0;
    tick();
    const QImage without = map().Map->image();
    Doors[1][1].X = 5;
    Doors[1][1].Y = 3;
    tick();
    const QImage with = map().Map->image();
    if (c.pixel_y < 0) {
      EXPECT_EQ(with, without);
      continue;
    }
    EXPECT_EQ(Inside(with.copy(160, c.pixel_y, 32, 32)), Inside(Tile("Door")));
    // Nothing else changed.
    QImage rest = with;
    QImage rest_without = without;
    for (QImage* image : {&rest, &rest_without})
      for (int y = c.pixel_y; y < c.pixel_y + 32; ++y)
        for (int x = 160; x < 192; ++x) image->setPixel(x, y, 0);
    EXPECT_EQ(rest, rest_without);
  }
}

TEST_F(Map_View, LaterKindsCoverEarlierAndHigherSlotsCoverLower) {
  // A stair (slot 50) under an alcove (slot 1): the kind decides, not the slot.
  Stairs[1][50] = Stair{3, 3, 1, 1, 1, 1, 1, 1};
  Alcoves[1][1] = Alcove{3, 3, 2, {}};
  // A door under a static decoration's star.
  Doors[1][1] = Door{4, 4, 1, 1, "01", 1, 1};
  Static_Decors[1][7] = Static_Decor{4, 4, "01"};
  // Two stairs on one cell (a fixture: editing no longer makes them).
  Stairs[1][2] = Stair{6, 2, 1, 1, 1, 1, 1, 1};
  Stairs[1][5] = Stair{6, 2, 4, 1, 1, 1, 1, 2};
  // A static and an animated decoration: the animated colour on top.
  Static_Decors[1][2] = Static_Decor{7, 2, "01"};
  Animated_Decors[1][1] = Animated_Decor{7, 2, 1, "01"};
  // Codes that draw nothing.
  Stairs[1][3] = Stair{8, 2, 5, 1, 1, 1, 1, 1};
  Alcoves[1][3] = Alcove{9, 2, 0, {}};
  Static_Decors[1][3] = Static_Decor{10, 2, "00"};
  tick();
  EXPECT_EQ(Inside(Map_Cell(3, 3)), Inside(Tile("Alcoves_s")));
  EXPECT_EQ(Inside(Map_Cell(4, 4)), Inside(Masked(Tile("Door"), "Decor_Tile_Mask", "Decor_Tile")));
  EXPECT_EQ(Inside(Map_Cell(6, 2)), Inside(Tile("Stairs_Down_e")));
  const QImage star = Masked(Tile("Floor_Tile"), "Decor_Tile_Mask", "Decor_Tile");
  EXPECT_EQ(Inside(Map_Cell(7, 2)), Inside(Masked(star, "Decor_Tile_Mask", "ADecor_Tile")));
  for (int x : {8, 9, 10}) EXPECT_EQ(Inside(Map_Cell(x, 2)), Inside(Tile("Floor_Tile"))) << x;
}

TEST_F(Map_View, GridLinesOnCellEdgesWhateverTheScroll) {
  const QRgb line = qRgb(10, 10, 10);
  for (int top_row : {0, 19}) {
    map().VScroll1->setValue(top_row);
    tick();
    const QImage& m = map().Map->image();
    for (int py : {0, 32, 384}) EXPECT_EQ(m.pixel(1024, py), line) << py;
    for (int px : {0, 32, 992}) EXPECT_EQ(m.pixel(px, 417), line) << px;
    // No line at the right or bottom edge of the last cells.
    EXPECT_NE(m.pixel(1024, 100), line);
    EXPECT_NE(m.pixel(100, 416), line);
  }
}

TEST_F(Map_View, StartArrowIsTheLastDrawingOnItsCell) {
  Party_Start = Party_Start_Record{1, 1, 1, 1};
  struct Case {
    int direction, top_row;
    const char* arrow;
  } const cases[] = {{1, 0, "entry_north_arrow"}, {2, 0, "entry_south_arrow"}, {3, 1, "entry_west_arrow"},
                     {4, 1, "entry_east_arrow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    map().VScroll1->setValue(c.top_row);
    Party_Start.Level = 2;
    tick();
    const QImage under = Map_Cell(1, 1, c.top_row);  // tile and grid lines
    Party_Start.Level = 1;
    Party_Start.Direction = c.direction;
    tick();
    EXPECT_EQ(Map_Cell(1, 1, c.top_row), Masked(under, (std::string(c.arrow) + "_s").c_str(), c.arrow));
  }
  // Another level selected: no arrow.
  form().UpDown1->setValue(2);
  tick();
  tick();
  EXPECT_EQ(Inside(Map_Cell(1, 1, 1)), Inside(Tile("Floor_Tile")));
}

TEST_F(Map_View, PanelLabelsFollowTheSelectorAndTheHoverCell) {
  tick();
  EXPECT_EQ(form().current_level_label->text(), "01");
  EXPECT_EQ(form().wallset_label->text(), "Castle Bricks.");
  // Before the mouse first moves: "0" for the column, two digits for the row.
  EXPECT_EQ(form().Map_x_label->text(), "0");
  EXPECT_EQ(form().Map_y_label->text(), "00");

  form().UpDown1->setValue(2);
  tick();
  EXPECT_EQ(Current_Level, 2);
  EXPECT_EQ(form().current_level_label->text(), "02");
  EXPECT_EQ(form().wallset_label->text(), "Dungeons.");
  form().UpDown1->setValue(50);
  tick();
  EXPECT_EQ(form().current_level_label->text(), "50");
  EXPECT_EQ(form().wallset_label->text(), "Castle Bricks.");

  Hover(3, 7);
  tick();
  EXPECT_EQ(form().Map_x_label->text(), "03");
  EXPECT_EQ(form().Map_y_label->text(), "07");
  Hover(12, 5);
  tick();
  EXPECT_EQ(form().Map_x_label->text(), "12");
  EXPECT_EQ(form().Map_y_label->text(), "05");
  // Row 32, at the picture's bottom edge with the scroll bar at 19; then a
  // column off the map's left edge: both labels keep their captions.
  map().VScroll1->setValue(19);
  Move(QPointF(32 * 12 + 5, 416.5));
  EXPECT_EQ(Cursor_Y, 32);
  tick();
  EXPECT_EQ(form().Map_y_label->text(), "05");
  Move(QPointF(-3, 20), Qt::LeftButton);
  tick();
  EXPECT_EQ(form().Map_x_label->text(), "12");
  EXPECT_EQ(form().Map_y_label->text(), "19");
}

TEST_F(Map_View, FloorPaletteShowsEveryFrameInTurn) {
  const char* const frames[] = {"adecor01a", "adecor01b", "adecor01c", "adecor01d", "adecor01e",
                                "adecor01f", "adecor01g", "adecor01h", "adecor01a"};
  const int counters[] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  for (int i = 0; i < 9; ++i) {
    tick();
    EXPECT_TRUE(Shows(form().tools2->Picture2, frames[i])) << i;
    EXPECT_EQ(Decor_Frame, counters[i]) << i;
  }
}

TEST_F(Map_View, HoverOffTheMapDrawsNoPreview) {
  Doors[1][1] = Door{1, 5, 1, 1, "01", 1, 1};
  Hover(1, 5);
  tick();
  EXPECT_TRUE(Shows(form().preview_doors->Door_Preview, "Door02_01"));
  Move(QPointF(-1, 32 * 5 + 4), Qt::LeftButton);
  EXPECT_EQ(int(Cursor_X), -1);
  tick();
  EXPECT_TRUE(Blank(form().preview_doors->Door_Preview));
  for (Canvas* side : form().preview_walls->Side_Previews) EXPECT_TRUE(Blank(side));
}

// A busy level as the author sees it after a tick: the map drawn with its
// walls, the panel's labels, the alcove palette's picture and the preview of
// the hover cell. GRVK_EDITOR_BUSY_SHOT names the file to write
// (docs/editor_busy_level.png).
TEST_F(Map_View, BusyLevelShot) {
  busy_level::Fill(1);
  form().show();
  // The alcoves tab with its preview, which shows the most of the hover cell.
  form().tools1->SSTab1->setCurrentIndex(3);
  form().preview_walls->hide();
  form().preview_alcoves->show();
  form().preview_alcoves->raise();
  Hover(busy_level::Hover_X, busy_level::Hover_Y);
  tick();
  const QImage grabbed = form().grab().toImage();
  const QImage shot = grabbed.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), form().size());

  // The map as drawn; along the top row the ring's walls, none of them floor.
  const QRect map_area = Drawing_Area_In(map().Map, &form());
  EXPECT_TRUE(shot.copy(map_area) == map().Map->image());
  const QImage floor = Inside(Tile("Floor_Tile"));
  for (int x = 0; x <= 31; ++x) {
    const QImage cell = Map_Cell_In(shot, map_area, x, 0);
    EXPECT_TRUE(cell != floor) << "ring cell " << x << ",0";
    EXPECT_FALSE(Uniform(cell, cell.rect())) << "ring cell " << x << ",0";
  }
  // Cell (0, 0) holds the codes 02 to 05: the fake wall's tile.
  EXPECT_TRUE(Map_Cell_In(shot, map_area, 0, 0) == Inside(Tile("Fake_Wall")));

  // The level label and the hover cell's labels, their text on the picture.
  EXPECT_EQ(form().current_level_label->text().toStdString(), "01");
  EXPECT_EQ(form().Map_x_label->text().toStdString(), "09");
  EXPECT_EQ(form().Map_y_label->text().toStdString(), "06");
  for (const QLabel* label : {form().current_level_label, form().Map_x_label, form().Map_y_label})
    EXPECT_FALSE(Uniform(shot, Area_In(label, &form()))) << label->objectName().toStdString();

  // The alcove palette's picture and the hover cell's alcove preview.
  const Canvas* palette = form().tools1->Alcove_Picture;
  const QRect palette_area = Drawing_Area_In(palette, &form());
  EXPECT_FALSE(Uniform(shot, palette_area));
  EXPECT_TRUE(shot.copy(palette_area) == palette->image());
  EXPECT_TRUE(Shows(palette, "Alcove02"));
  EXPECT_FALSE(Uniform(shot, Drawing_Area_In(form().preview_alcoves->Alcove_Preview, &form())));

  const QString path = qEnvironmentVariable("GRVK_EDITOR_BUSY_SHOT");
  if (!path.isEmpty()) {
    EXPECT_TRUE(grabbed.save(path));
  }
}

}  // namespace
}  // namespace map_test

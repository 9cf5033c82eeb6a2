// The map's mouse as the author uses it: real events on the picture, the
// palette controls read at each event, and what map editing then changed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "map_view_fixture.h"

namespace map_test {
namespace {

// Adds shortcuts to the two tool windows and a reader of level 1's cell walls to the map view
// fixture.
class Map_Mouse : public Map_View {
 protected:
  Tools1& t1() { return *form().tools1; }
  Tools2& t2() { return *form().tools2; }
  // Joins sides 1 to 4 of a level-1 cell, separated by spaces; a cell with sides 03, 02, 02 and 03
  // gives "03 02 02 03".
  static std::string Sides(int x, int y) {
    std::string s;
    for (int side = 1; side <= 4; ++side) s += Level_Map[1][x][y][side].Str() + (side < 4 ? " " : "");
    return s;
  }
};

// Read_Controls reports each combo as its index plus one, each check box as its state (0, 1, or 2
// for partly checked), the label texts as they stand, and each decoration list as its row, -1 when
// nothing is selected.
TEST_F(Map_Mouse, SnapshotReadsEveryControl) {
  form().Floor_Layer__Click();
  t1().SSTab1->setCurrentIndex(2);
  t2().SSTab1->setCurrentIndex(1);
  map().VScroll1->setValue(7);
  t1().North_Side->setChecked(true);
  // The box must allow three states before PartiallyChecked can be set; the snapshot then reports
  // 2.
  t1().West_Side->setTristate(true);
  t1().West_Side->setCheckState(Qt::PartiallyChecked);
  t1().ImageCombo1->setCurrentIndex(2);
  t1().ImageCombo2->setCurrentIndex(1);
  t1().Vertical_door->setChecked(true);
  t1().Door_without_button->setChecked(true);
  t1().ImageCombo3->setCurrentIndex(1);
  t1().Faces_west->setChecked(true);
  t1().stair_map_x_label->setText("12");
  t1().stair_map_y_label->setText("05");
  t1().destination_level_label->setText("07");
  t1().Destination_Direction->setCurrentIndex(2);
  t1().Alcove_Faces_East->setChecked(true);
  t1().ImageCombo5->setCurrentIndex(3);
  t1().ImageCombo8->setCurrentIndex(5);
  t2().Animated_Decor_List->clear();  // the list keeps a selection while it has entries

  const Map_Editing::Map_Controls c = map().Read_Controls();
  EXPECT_EQ(c.Selected_Layer_Label, "FLOOR");
  EXPECT_EQ(c.Tools1_SSTab1, 2);
  EXPECT_EQ(c.Tools2_SSTab1, 1);
  EXPECT_EQ(c.VScroll1, 7);
  EXPECT_EQ(c.North_Side, 1);
  EXPECT_EQ(c.South_Side, 0);
  EXPECT_EQ(c.West_Side, 2);
  EXPECT_EQ(c.East_Side, 0);
  EXPECT_EQ(c.ImageCombo1, 3);
  EXPECT_EQ(c.ImageCombo2, 2);
  EXPECT_FALSE(c.Horizontal_door);
  EXPECT_TRUE(c.Vertical_door);
  EXPECT_EQ(c.Door_without_button, 1);
  EXPECT_EQ(c.Locked_door, 0);
  EXPECT_EQ(c.ImageCombo3, 2);
  EXPECT_FALSE(c.Faces_north);
  EXPECT_TRUE(c.Faces_west);
  EXPECT_EQ(c.stair_map_x_label, "12");
  EXPECT_EQ(c.stair_map_y_label, "05");
  EXPECT_EQ(c.destination_level_label, "07");
  EXPECT_EQ(c.Destination_Direction, 2);
  EXPECT_FALSE(c.Alcove_Faces_North);
  EXPECT_TRUE(c.Alcove_Faces_East);
  EXPECT_EQ(c.ImageCombo4, 1);
  EXPECT_EQ(c.ImageCombo5, 4);
  EXPECT_EQ(c.ImageCombo8, 6);
  EXPECT_EQ(c.Static_Decor_List, 0);
  EXPECT_EQ(c.Animated_Decor_List, -1);  // nothing selected: places nothing
}

// With wall entry index 2 and Plain_Wall_Variant 2, the ticked North and East boxes put code 03 on
// sides 1 and 4, and the plain variant's 02 on sides 2 and 3.
TEST_F(Map_Mouse, LeftPressPaintsTheCellUnderThePointer) {
  t1().North_Side->setChecked(true);
  t1().East_Side->setChecked(true);
  t1().ImageCombo1->setCurrentIndex(2);
  Plain_Wall_Variant = 2;
  // The pixel (160.9, 255.9) lies just inside the left and bottom edges of cell (5, 7), since
  // 160.9 / 32 = 5.03 and 255.9 / 32 = 7.997.
  Press(QPointF(5 * 32 + 0.9, 7 * 32 + 31.9), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(int(Cursor_X), 5);
  EXPECT_EQ(Cursor_Y, 7);
  EXPECT_EQ(Sides(5, 7), "03 02 02 03");
  // A right press opens it, whatever the boxes.
  Press(Centre(5, 7), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(Sides(5, 7), "00 00 00 00");
}

// With the scroll at 19, picture row 0 is map row 19; y 420 gives picture row 13 (420 / 32 =
// 13.1), so map row 32, one past the last row 31.
TEST_F(Map_Mouse, StrokeFollowsTheScrollBarAndStopsBelowTheMap) {
  map().VScroll1->setValue(19);
  Move(QPointF(40, 10));
  EXPECT_EQ(Cursor_Y, 19);
  const char* plain = Plain_Wall_Variant == 1 ? "01 01 01 01" : "02 02 02 02";
  Press(QPointF(40, 10), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Sides(1, 19), plain);
  // Dragged past the bottom edge: rows beyond 31 are not painted.
  Move(QPointF(40, 420), Qt::LeftButton);
  EXPECT_EQ(Cursor_Y, 32);
  EXPECT_EQ(Level_Map[1][1][32][1].Str(), "");
}

// x -5 gives column -1 (-5 / 32 = -0.16, rounded down) and x -40 gives -2 (-1.25); each drag step
// flips the plain variant even off the map, so the second step flips it back while no wall
// changes.
TEST_F(Map_Mouse, DragPastTheLeftEdgePaintsNothingButAlternates) {
  Press(Centre(0, 2), Qt::LeftButton, Qt::LeftButton);
  const std::string ring_cell = Sides(0, 2);
  const int variant = Plain_Wall_Variant;
  Move(QPointF(-5, 80), Qt::LeftButton);
  EXPECT_EQ(int(Cursor_X), -1);
  EXPECT_NE(Plain_Wall_Variant, variant);
  Move(QPointF(-40, 80), Qt::LeftButton);
  EXPECT_EQ(int(Cursor_X), -2);
  EXPECT_EQ(Plain_Wall_Variant, variant);
  EXPECT_EQ(Sides(0, 2), ring_cell);
}

// The left press paints the plain "01" on every side, but a move with both buttons held leaves
// cell 6,5 open, though the cursor moves and the variant flips.
TEST_F(Map_Mouse, LeftPressWithTheRightButtonHeldActsOnceAsLeft) {
  Press(Centre(5, 5), Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(Sides(5, 5), "01 01 01 01");
  const int variant = Plain_Wall_Variant;
  Move(Centre(6, 5), Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(Sides(6, 5), "00 00 00 00");
  EXPECT_EQ(int(Cursor_X), 6);
  EXPECT_NE(Plain_Wall_Variant, variant);
  // A held back button does not turn a left drag into several buttons.
  Move(Centre(7, 5), Qt::LeftButton | Qt::BackButton);
  EXPECT_NE(Sides(7, 5), "00 00 00 00");
}

// The double-click event at cell 6,5 moves no cursor, paints nothing and flips no variant.
TEST_F(Map_Mouse, DoubleClickIsNoMoreThanAClick) {
  Press(Centre(5, 5), Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, Centre(5, 5), Qt::LeftButton, Qt::NoButton);
  const int variant = Plain_Wall_Variant;
  Send(QEvent::MouseButtonDblClick, Centre(6, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(int(Cursor_X), 5);
  EXPECT_EQ(Sides(6, 5), "00 00 00 00");
  EXPECT_EQ(Plain_Wall_Variant, variant);
}

// On the floor layer a press fills static slot 1 at 5,5; with the second tools tab open, the drag
// fills animated slot 1 instead, and no wall side or variant changes.
TEST_F(Map_Mouse, FloorLayerPlacesDecorationsAndLeavesTheWalls) {
  form().Floor_Layer__Click();
  const int variant = Plain_Wall_Variant;
  Press(Centre(5, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Static_Decors[1][1], (Static_Decor{5, 5, "01"}));
  t2().SSTab1->setCurrentIndex(1);
  Move(Centre(6, 5), Qt::LeftButton);
  EXPECT_EQ(Animated_Decors[1][1], (Animated_Decor{6, 5, 1, "01"}));
  EXPECT_EQ(Sides(5, 5), "00 00 00 00");
  EXPECT_EQ(Sides(6, 5), "00 00 00 00");
  EXPECT_EQ(Plain_Wall_Variant, variant);
  // A list without a selection places nothing.
  t2().Animated_Decor_List->clear();
  Press(Centre(7, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Animated_Decors[1][2].X, 0);
}

// The press writes the orientation, button and lock captions at once, but the door number only on
// the next tick, which shows slot 1 as "001".
TEST_F(Map_Mouse, PlacedDoorsCaptionsShowUntilTheNextTick) {
  tick();
  t1().SSTab1->setCurrentIndex(1);
  t1().ImageCombo2->setCurrentIndex(1);
  t1().Vertical_door->setChecked(true);
  t1().Locked_door->setChecked(true);
  Preview_Doors& p = *form().preview_doors;
  // The captions are set to "old" beforehand, so the checks can only pass if the press itself
  // wrote them.
  for (QLabel* l : {p.Horizontal_Door_Label, p.Have_Button_Door_Label, p.Locked_Door_Label}) l->setText("old");
  Press(Centre(10, 12), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Doors[1][1], (Door{10, 12, 1, 2, "02", 5, 1}));
  EXPECT_EQ(p.Horizontal_Door_Label->text(), "Vertical Door");
  EXPECT_EQ(p.Have_Button_Door_Label->text(), "With Button");
  EXPECT_EQ(p.Locked_Door_Label->text(), "Locked Door");
  EXPECT_EQ(p.Door_ID_Label->text(), "000");  // the tick writes the slot
  tick();
  EXPECT_EQ(p.Door_ID_Label->text(), "001");
  EXPECT_EQ(p.Horizontal_Door_Label->text(), "Vertical Door");
  // A second press on the door changes nothing, and writes no caption.
  t1().Horizontal_door->setChecked(true);
  Press(Centre(10, 12), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Doors[1][1].Door_Orientation, 2);
  EXPECT_EQ(p.Horizontal_Door_Label->text(), "Vertical Door");
}

// The label texts "12", "05" and "07" arrive in the stair as the numbers 12, 5 and 7, and the
// stair's list index 1 arrives as 2.
TEST_F(Map_Mouse, StairsAndAlcovesTakeTheirPaletteChoices) {
  t1().SSTab1->setCurrentIndex(2);
  t1().ImageCombo3->setCurrentIndex(1);
  t1().Faces_south->setChecked(true);
  t1().destination_level_label->setText("07");
  t1().stair_map_x_label->setText("12");
  t1().stair_map_y_label->setText("05");
  t1().Destination_Direction->setCurrentIndex(2);
  Press(Centre(4, 4), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Stairs[1][1], (Stair{4, 4, 2, 3, 12, 5, 7, 2}));

  t1().SSTab1->setCurrentIndex(3);
  t1().Alcove_Faces_West->setChecked(true);
  t1().ImageCombo4->setCurrentIndex(0);
  t1().ImageCombo6->setCurrentIndex(3);
  t1().ImageCombo8->setCurrentIndex(5);
  Press(Centre(4, 4), Qt::LeftButton, Qt::LeftButton);
  // The alcove shares the stair's cell; list indexes 3 and 5 arrive as codes "04" and "06", one
  // more than the index.
  EXPECT_EQ(Alcoves[1][1], (Alcove{4, 4, 3, {"00", "00", "04", "00", "06"}}));
  // The right button takes it away again; the stair stays.
  Press(Centre(4, 4), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(Alcoves[1][1].X, 0);
  EXPECT_EQ(Stairs[1][1].X, 4);
}

}  // namespace
}  // namespace map_test

// The six preview windows, written by the map tick for the hover cell.
#include <QLabel>

#include "map_view_fixture.h"
#include "tools/tools2.h"

namespace map_test {
namespace {

class Previews : public Map_View {
 protected:
  Preview_walls& walls() { return *form().preview_walls; }
  Preview_Doors& doors() { return *form().preview_doors; }
  Preview_Stairs& stairs() { return *form().preview_stairs; }
  Preview_Alcoves& alcoves() { return *form().preview_alcoves; }
  Preview_Static_Decors& statics() { return *form().preview_static_decors; }
  Preview_Animated_Decors& animated() { return *form().preview_animated_decors; }
  // Selects a level and lets the tick take it.
  void Level(int level) {
    form().UpDown1->setValue(level);
    tick();
  }
  static bool Shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_F(Previews, WallSidesInTheLevelsSet) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    Level(level);
    const char* sides[4] = {"01", "00", "04", "06"};
    for (int side = 1; side <= 4; ++side) Level_Map[level][6][8][side] = sides[side - 1];
    Hover(6, 8);
    tick();
    const QString set = level == 1 ? "02" : "03";
    for (int side = 0; side < 4; ++side) {
      const QString name = QStringLiteral("Wallset_%1_%2").arg(set, QLatin1String(sides[side]));
      EXPECT_TRUE(Shows(walls().Side_Previews[side], qPrintable(name))) << side;
    }
    // A side with an empty text or an unknown code leaves only its box blank.
    Level_Map[level][6][8][2] = "";
    Level_Map[level][6][8][3] = "07";
    tick();
    EXPECT_TRUE(Blank(walls().South_Preview));
    EXPECT_TRUE(Blank(walls().West_Preview));
    EXPECT_FALSE(Blank(walls().North_Preview));
  }
}

TEST_F(Previews, BeforeAnyMoveDesignCaptionsStay) {
  tick();
  // The walls show cell (0, 0) of level 1, a corner of the ring.
  for (Canvas* side : walls().Side_Previews) EXPECT_TRUE(Shows(side, "Wallset_02_01"));
  EXPECT_EQ(doors().Door_ID_Label->text(), "000");
  EXPECT_TRUE(Shown(doors().Door_ID_Label));
  EXPECT_EQ(doors().Horizontal_Door_Label->text(), "Horizontal Door");
  EXPECT_EQ(doors().Locked_Door_Label->text(), "Locked Door");
  EXPECT_EQ(doors().Have_Button_Door_Label->text(), "With Button");
  EXPECT_EQ(stairs().Stair_Type_Label->text(), "Upstairs");
  EXPECT_EQ(stairs().Stair_face_Label->text(), "Faces North");
  EXPECT_EQ(stairs().Destination_Direction_Label->text(), "Des. Direction North");
  EXPECT_EQ(stairs().Stair_Destination_Level_label->text(), "00");
  EXPECT_EQ(alcoves().Alcove_face_Label->text(), "Faces North");
  for (Canvas* box : alcoves().Item_Previews) {
    EXPECT_TRUE(Shown(box));
    EXPECT_TRUE(Shows(box, "Item03"));
  }
  EXPECT_EQ(statics().Decor_Label->text(), "Decor Name");
  EXPECT_EQ(animated().Decor_Label->text(), "Decor Name");
  for (Canvas* box : {doors().Door_Preview, stairs().Stair_Preview, alcoves().Alcove_Preview,
                      statics().Decor_Preview, animated().Decor_Preview})
    EXPECT_TRUE(Blank(box));
}

TEST_F(Previews, DoorOnACastleAndADungeonLevel) {
  struct Case {
    int level;
    Door door;
    int slot;
    const char* picture;
    const char *id, *orientation, *lock, *button;
  } const cases[] = {
      {1, {5, 5, 1, 2, "02", 1, 1}, 7, "Door02_02", "007", "Vertical Door", "Unlocked Door", "With Button"},
      {2, {5, 5, 1, 2, "02", 1, 1}, 7, "Door03_02", "007", "Vertical Door", "Unlocked Door", "With Button"},
      {1, {5, 5, 0, 1, "01", 5, 1}, 10, "Door02_01n", "010", "Horizontal Door", "Locked Door", "Without Button"},
      {2, {5, 5, 0, 1, "01", 5, 1}, 100, "Door03_01n", "100", "Horizontal Door", "Locked Door", "Without Button"},
      {1, {5, 5, 1, 1, "01", 1, 1}, 1, "Door02_01", "001", "Horizontal Door", "Unlocked Door", "With Button"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Doors[c.level][c.slot] = c.door;
    Level(c.level);
    Hover(5, 5);
    tick();
    EXPECT_TRUE(Shown(doors().Door_ID_Label));
    EXPECT_EQ(doors().Door_ID_Label->text(), c.id);
    EXPECT_TRUE(Shows(doors().Door_Preview, c.picture));
    EXPECT_EQ(doors().Horizontal_Door_Label->text(), c.orientation);
    EXPECT_EQ(doors().Locked_Door_Label->text(), c.lock);
    EXPECT_EQ(doors().Have_Button_Door_Label->text(), c.button);
    Doors[c.level][c.slot] = Door{0, 0, 1, 1, "01", 0, 0};
  }
}

TEST_F(Previews, DoorSlotNumberOffADoorByTheLevelsSet) {
  Doors[1][1] = Door{5, 5, 1, 1, "01", 1, 1};
  Doors[2][1] = Door{5, 5, 1, 1, "01", 1, 1};
  const auto check = [&](bool shown, const char* id) {
    EXPECT_EQ(Shown(doors().Door_ID_Label), shown);
    EXPECT_EQ(doors().Door_ID_Label->text(), id);
    EXPECT_EQ(doors().Horizontal_Door_Label->text(), "");
    EXPECT_EQ(doors().Locked_Door_Label->text(), "");
    EXPECT_EQ(doors().Have_Button_Door_Label->text(), "");
    EXPECT_TRUE(Blank(doors().Door_Preview));
  };
  // Castle first: off the door the number hides; on a dungeon level it stays
  // hidden until a door is hovered there, then shows with an empty caption.
  Hover(5, 5);
  tick();
  Hover(6, 5);
  tick();
  check(false, "001");
  Level(2);
  check(false, "");
  Hover(5, 5);
  tick();
  Hover(6, 5);
  tick();
  check(true, "");
  // Dungeon first: back on the castle level the number hides again.
  Level(1);
  check(false, "");
}

TEST_F(Previews, StairOnACastleAndADungeonLevel) {
  Stairs[1][3] = Stair{10, 12, 3, 2, 7, 25, 12, 2};
  Level(1);
  Hover(10, 12);
  tick();
  EXPECT_TRUE(Shown(stairs().Stair_ID_Label));
  EXPECT_EQ(stairs().Stair_ID_Label->text(), "003");
  EXPECT_TRUE(Shows(stairs().Stair_Preview, "Stairs02_01d"));
  EXPECT_EQ(stairs().Stair_Type_Label->text(), "Downstairs");
  EXPECT_EQ(stairs().Stair_face_Label->text(), "Faces West");
  EXPECT_EQ(stairs().Destination_Direction_Label->text(), "Des. Direction South");
  EXPECT_EQ(stairs().Stair_Destination_x_Label->text(), "07");
  EXPECT_EQ(stairs().Stair_Destination_y_Label->text(), "25");
  EXPECT_EQ(stairs().Stair_Destination_Level_label->text(), "12");

  // Type 1 on a dungeon level: "Upstaris", as the editor has always shown it.
  Stairs[2][100] = Stair{10, 12, 4, 1, 0, 30, 45, 1};
  Level(2);
  tick();
  EXPECT_EQ(stairs().Stair_ID_Label->text(), "100");
  EXPECT_TRUE(Shows(stairs().Stair_Preview, "Stairs03_01u"));
  EXPECT_EQ(stairs().Stair_Type_Label->text(), "Upstaris");
  EXPECT_EQ(stairs().Stair_face_Label->text(), "Faces East");
  EXPECT_EQ(stairs().Destination_Direction_Label->text(), "Des. Direction North");
  EXPECT_EQ(stairs().Stair_Destination_x_Label->text(), "");
  EXPECT_EQ(stairs().Stair_Destination_y_Label->text(), "30");
  EXPECT_EQ(stairs().Stair_Destination_Level_label->text(), "45");

  // Off the stair, on either set: hidden number, six empty captions.
  for (int level : {2, 1}) {
    Level(level);
    Hover(11, 12);
    tick();
    EXPECT_FALSE(Shown(stairs().Stair_ID_Label));
    for (QLabel* l : {stairs().Stair_Type_Label, stairs().Stair_face_Label, stairs().Destination_Direction_Label,
                      stairs().Stair_Destination_x_Label, stairs().Stair_Destination_y_Label,
                      stairs().Stair_Destination_Level_label})
      EXPECT_EQ(l->text(), "") << level;
    EXPECT_TRUE(Blank(stairs().Stair_Preview));
  }
}

TEST_F(Previews, AlcoveWithItsItems) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    Alcoves[level][3] = Alcove{7, 12, 3, {"02", "00", "06", "00", "04"}};
    Level(level);
    Hover(7, 12);
    tick();
    EXPECT_TRUE(Shown(alcoves().Alcove_ID_Label));
    EXPECT_EQ(alcoves().Alcove_ID_Label->text(), "003");
    EXPECT_TRUE(Shows(alcoves().Alcove_Preview, level == 1 ? "Alcove02" : "Alcove03"));
    EXPECT_EQ(alcoves().Alcove_face_Label->text(), "Faces West");
    const char* items[5] = {"Item02", nullptr, "Item06", nullptr, "Item04"};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Shown(alcoves().Item_Previews[k]), items[k] != nullptr) << k;
      if (items[k]) {
        EXPECT_TRUE(Shows(alcoves().Item_Previews[k], items[k])) << k;
      }
    }
  }
  // All five slots empty: number, picture and facing only.
  Alcoves[2][3].Items[0] = Alcoves[2][3].Items[2] = Alcoves[2][3].Items[4] = "00";
  tick();
  for (Canvas* box : alcoves().Item_Previews) EXPECT_FALSE(Shown(box));
  // An unknown item code shows its box as it was.
  Alcoves[2][3].Items[1] = "01";
  tick();
  EXPECT_TRUE(Shown(alcoves().Item_Previews[1]));
}

TEST_F(Previews, SeveralObjectsOfAKindOnOneCell) {
  // Fixtures: editing puts only one of a kind on a cell, a file may hold more.
  Alcoves[1][2] = Alcove{6, 6, 1, {"03", "00", "00", "00", "00"}};
  Alcoves[1][9] = Alcove{6, 6, 4, {"05", "00", "02", "00", "00"}};
  Doors[1][4] = Door{6, 6, 1, 1, "01", 5, 1};
  Doors[1][8] = Door{6, 6, 0, 2, "02", 7, 1};  // a lock without a caption keeps the earlier one
  Stairs[1][1] = Stair{6, 6, 1, 1, 5, 5, 5, 1};
  Stairs[1][6] = Stair{6, 6, 2, 3, 0, 9, 60, 2};
  Static_Decors[1][2] = Static_Decor{6, 6, "01"};
  Static_Decors[1][5] = Static_Decor{6, 6, "00"};
  Hover(6, 6);
  tick();
  EXPECT_EQ(alcoves().Alcove_ID_Label->text(), "009");
  EXPECT_EQ(alcoves().Alcove_face_Label->text(), "Faces East");
  EXPECT_TRUE(Shows(alcoves().Item_Previews[0], "Item05"));
  EXPECT_TRUE(Shows(alcoves().Item_Previews[2], "Item02"));
  for (int k : {1, 3, 4}) EXPECT_FALSE(Shown(alcoves().Item_Previews[k])) << k;
  EXPECT_EQ(doors().Door_ID_Label->text(), "008");
  EXPECT_TRUE(Shows(doors().Door_Preview, "Door02_02n"));
  EXPECT_EQ(doors().Horizontal_Door_Label->text(), "Vertical Door");
  EXPECT_EQ(doors().Locked_Door_Label->text(), "Locked Door");
  EXPECT_EQ(doors().Have_Button_Door_Label->text(), "Without Button");
  EXPECT_EQ(stairs().Stair_ID_Label->text(), "006");
  EXPECT_TRUE(Shows(stairs().Stair_Preview, "Stairs02_01d"));
  EXPECT_EQ(stairs().Stair_face_Label->text(), "Faces South");
  EXPECT_EQ(stairs().Stair_Destination_x_Label->text(), "05");
  EXPECT_EQ(stairs().Stair_Destination_y_Label->text(), "09");
  EXPECT_EQ(stairs().Stair_Destination_Level_label->text(), "05");
  // The name shows if any of them has the code.
  EXPECT_EQ(statics().Decor_ID_Label->text(), "005");
  EXPECT_EQ(statics().Decor_Label->text(), "Armour Statue.");
}

// All 100 slots of a kind in the hover cell's row or column once left the
// previous cell's object on show; now every step that runs starts afresh.
TEST_F(Previews, AFullRowOrColumnNoLongerLeavesAStaleObject) {
  for (int slot = 1; slot <= 100; ++slot) {
    const int along = 1 + (slot - 1) % 30;
    Doors[1][slot] = Door{along, 5, 1, 1, "01", 1, 1};  // row 5
    Stairs[1][slot] = Stair{along, 5, 1, 1, 1, 1, 1, 1};
    Alcoves[1][slot] = Alcove{along, 5, 2, {"02", "03", "04", "05", "06"}};
    Static_Decors[1][slot] = Static_Decor{4, along, "01"};  // column 4
    Animated_Decors[1][slot] = Animated_Decor{4, along, 1, "01"};
  }
  // Row 5 holds no object at x 4 only for the kinds in column 4, and
  // column 4 none at y 5 only for the kinds in row 5: clear those.
  for (int slot = 1; slot <= 100; ++slot) {
    if (Doors[1][slot].X == 3) Doors[1][slot].X = 2;
    if (Stairs[1][slot].X == 3) Stairs[1][slot].X = 2;
    if (Alcoves[1][slot].X == 3) Alcoves[1][slot].X = 2;
    if (Static_Decors[1][slot].Y == 3) Static_Decors[1][slot].Y = 2;
    if (Animated_Decors[1][slot].Y == 3) Animated_Decors[1][slot].Y = 2;
  }
  Hover(4, 5);  // every kind
  tick();
  Hover(3, 5);  // none of the row's kinds
  tick();
  EXPECT_FALSE(Shown(doors().Door_ID_Label));
  EXPECT_EQ(doors().Horizontal_Door_Label->text(), "");
  EXPECT_FALSE(Shown(stairs().Stair_ID_Label));
  EXPECT_EQ(stairs().Stair_Type_Label->text(), "");
  EXPECT_FALSE(Shown(alcoves().Alcove_ID_Label));
  EXPECT_EQ(alcoves().Alcove_face_Label->text(), "");
  for (Canvas* box : alcoves().Item_Previews) EXPECT_FALSE(Shown(box));
  Hover(4, 5);
  tick();
  Hover(4, 3);  // none of the column's kinds
  tick();
  for (Preview_Decors* p : {static_cast<Preview_Decors*>(&statics()), static_cast<Preview_Decors*>(&animated())}) {
    EXPECT_FALSE(Shown(p->Decor_ID_Label));
    EXPECT_EQ(p->Decor_Label->text(), "");
    EXPECT_TRUE(Blank(p->Decor_Preview));
  }
}

TEST_F(Previews, OnTheRingTheWindowsKeepWhatTheyShowed) {
  Doors[1][1] = Door{1, 5, 1, 2, "02", 5, 1};
  Alcoves[1][3] = Alcove{1, 5, 3, {"02", "00", "06", "00", "04"}};
  Animated_Decors[1][1] = Animated_Decor{1, 5, 1, "01"};
  Hover(1, 5);
  tick();
  const QImage frame = animated().Decor_Preview->image();
  Hover(0, 5);
  tick();
  EXPECT_TRUE(Blank(doors().Door_Preview));
  EXPECT_TRUE(Blank(alcoves().Alcove_Preview));
  EXPECT_EQ(doors().Door_ID_Label->text(), "001");
  EXPECT_EQ(doors().Horizontal_Door_Label->text(), "Vertical Door");
  EXPECT_EQ(alcoves().Alcove_ID_Label->text(), "003");
  EXPECT_EQ(alcoves().Alcove_face_Label->text(), "Faces West");
  EXPECT_TRUE(Shown(alcoves().Item_Previews[0]));
  EXPECT_FALSE(Shown(alcoves().Item_Previews[1]));
  EXPECT_EQ(animated().Decor_Label->text(), "Flame Pedestal.");
  EXPECT_EQ(animated().Decor_Preview->image(), frame);  // the last frame stays
  // The walls of the ring cell do show.
  EXPECT_TRUE(Shows(walls().North_Preview, "Wallset_02_02"));
}

TEST_F(Previews, HiddenWindowsAreStillWritten) {
  ASSERT_TRUE(doors().isHidden());
  ASSERT_TRUE(animated().isHidden());
  Doors[1][12] = Door{8, 8, 1, 1, "02", 1, 1};
  Animated_Decors[1][1] = Animated_Decor{8, 8, 1, "01"};
  Hover(8, 8);
  tick();
  EXPECT_EQ(doors().Door_ID_Label->text(), "012");
  EXPECT_TRUE(Shows(doors().Door_Preview, "Door02_02"));
  EXPECT_TRUE(Shows(animated().Decor_Preview, "adecor01a"));
  EXPECT_EQ(Decor_Frame, 2);  // stepped by the preview and the palette
}

TEST_F(Previews, StaticDecorationOnAnyLevel) {
  struct Case {
    int level, slot;
    const char *code, *id, *name;
  } const cases[] = {{1, 12, "01", "012", "Armour Statue."}, {2, 12, "01", "012", "Armour Statue."},
                     {1, 1, "00", "001", ""},                {2, 100, "01", "100", "Armour Statue."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Static_Decors[c.level][c.slot] = Static_Decor{4, 9, c.code};
    Level(c.level);
    Hover(4, 9);
    tick();
    EXPECT_TRUE(Shown(statics().Decor_ID_Label));
    EXPECT_EQ(statics().Decor_ID_Label->text(), c.id);
    EXPECT_EQ(statics().Decor_Label->text(), c.name);
    EXPECT_TRUE(Shows(statics().Decor_Preview, "sdecor01"));
    Static_Decors[c.level][c.slot] = Static_Decor{0, 0, "00"};
  }
  Hover(5, 9);
  tick();
  EXPECT_FALSE(Shown(statics().Decor_ID_Label));
  EXPECT_EQ(statics().Decor_Label->text(), "");
  EXPECT_TRUE(Blank(statics().Decor_Preview));
}

// The preview and the floor palette share one frame counter.
TEST_F(Previews, AnimatedFramesWithOneAndTwoDecorations) {
  Animated_Decors[1][1] = Animated_Decor{3, 3, 1, "01"};
  Hover(3, 3);
  const char* const preview[] = {"adecor01a", "adecor01c", "adecor01e", "adecor01g", "adecor01a"};
  const char* const palette[] = {"adecor01b", "adecor01d", "adecor01f", "adecor01h", "adecor01b"};
  for (int i = 0; i < 5; ++i) {
    tick();
    EXPECT_TRUE(Shows(animated().Decor_Preview, preview[i])) << i;
    EXPECT_TRUE(Shows(form().tools2->Picture2, palette[i])) << i;
  }
  EXPECT_EQ(animated().Decor_ID_Label->text(), "001");
  EXPECT_EQ(animated().Decor_Label->text(), "Flame Pedestal.");

  // Two on one cell, slots 3 and 8, counter 0: the preview steps twice.
  Animated_Decors[1][1] = Animated_Decor{0, 0, 1, "00"};
  Animated_Decors[1][3] = Animated_Decor{3, 3, 1, "01"};
  Animated_Decors[1][8] = Animated_Decor{3, 3, 1, "01"};
  Decor_Frame = 0;
  tick();
  EXPECT_TRUE(Shows(animated().Decor_Preview, "adecor01b"));
  EXPECT_EQ(animated().Decor_ID_Label->text(), "008");
  EXPECT_TRUE(Shows(form().tools2->Picture2, "adecor01c"));
  EXPECT_EQ(Decor_Frame, 3);

  // Off the decorations: the box clears and the palette shows every frame.
  Hover(4, 3);
  tick();
  EXPECT_TRUE(Blank(animated().Decor_Preview));
  EXPECT_FALSE(Shown(animated().Decor_ID_Label));
  EXPECT_EQ(animated().Decor_Label->text(), "");
  EXPECT_TRUE(Shows(form().tools2->Picture2, "adecor01d"));
  tick();
  EXPECT_TRUE(Shows(form().tools2->Picture2, "adecor01e"));
}

}  // namespace
}  // namespace map_test

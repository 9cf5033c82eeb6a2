/*
 * Drives the map editor's mouse handlers, Map_Mouse_Move and Map_Mouse_Down, with events at chosen
 * pixels and checks what they leave in the global model. That covers the wall side codes in
 * Level_Map, the alternating Plain_Wall_Variant, the hover cell in Cursor_X/Y and Last_Cursor_X/Y,
 * and the per-level door, stair, alcove and decor slot tables. Each test starts from
 * Started_Model, so every table is emptied and the start-up defaults run first; table-driven tests
 * that need a fresh model per case call SetUp() again. The helpers build a Map_Controls for one
 * palette tab and aim events at cell centres with the scroll at 0.
 */
#include "editor/core/map_editing.h"

#include <string>
#include <vector>

#include "model_fixture.h"

using namespace Variables;
using namespace Types;
using namespace Map_Editing;

namespace editor_test {
namespace {

// Button values as a Map_Mouse_Event carries them; a sum such as Left + Right (3) stands for both
// buttons held, and 0, 3 and 4 appear below as buttons that paint nothing.
constexpr int Left = 1;
constexpr int Right = 2;

// Controls on the walls layer: the "WALLS" caption picks the layer and the tab picks the tool,
// which these tests use as 0 plain walls, 1 doors, 2 stairs and 3 alcoves; any other tab, such as
// 4, only moves the hover cell.
Map_Controls Walls_Tab(int tab = 0) {
  Map_Controls c;
  c.Selected_Layer_Label = "WALLS";
  c.Tools1_SSTab1 = tab;
  return c;
}

// Controls on the floor layer, where tab 0 places static decors and tab 1 animated ones; the walls
// tab field stays at its default.
Map_Controls Floor_Tab(int tab) {
  Map_Controls c;
  c.Selected_Layer_Label = "FLOOR";
  c.Tools2_SSTab1 = tab;
  return c;
}

// An event in the middle of a cell (scroll at 0).
Map_Edit_Result At(int x, int y, int button, const Map_Controls& c) {
  // Cells are 32 pixels square, so adding 16 aims at the middle: cell (5, 7) becomes the point
  // (176, 240), well inside the cell.
  return Map_Mouse_Move({button, x * 32 + 16.0, y * 32 + 16.0}, c);
}

// Joins the four side codes of one cell with single spaces, sides 1 to 4, which the paint table
// reads as north, south, west, east; where no code was ever written, as past the map's edge, each
// code is empty and only the three spaces remain.
std::string Sides(int x, int y, int level = 1) {
  std::string all;
  for (int side = 1; side <= 4; ++side) {
    if (side > 1) all += " ";
    all += Level_Map[level][x][y][side].Str();
  }
  return all;
}

// Each TEST_F gets a started model from the fixture's SetUp; loops that need a clean model per
// case call SetUp() themselves.
class Map_Editing_Test : public Started_Model {};

// ---- Painting -----------------------------------------------------------------

TEST_F(Map_Editing_Test, PaintTable) {
  // A side toggle is 0 off, 1 on or 2 greyed; entry is the wall list's position in ImageCombo1 and
  // variant the plain variant in force before the event.
  struct Case {
    int north, south, west, east, entry, variant;
    const char* before;
    const char* after;
  };
  // Checked sides take the code of the chosen entry, unchecked sides the plain variant's code, and
  // greyed sides keep what they held: the third row, north and east on with entry 3 and variant 2,
  // gives "03 02 02 03". With no entry selected or a position past the list, checked sides keep
  // their old code too.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 1, 1, "00", "01 01 01 01"},
      {0, 0, 0, 0, 5, 2, "00", "02 02 02 02"},
      {1, 0, 0, 1, 3, 2, "00", "03 02 02 03"},
      {1, 1, 1, 1, 6, 1, "00", "06 06 06 06"},
      {1, 1, 1, 1, 1, 2, "05", "01 01 01 01"},
      {2, 0, 2, 0, 4, 1, "05", "05 01 05 01"},  // greyed sides keep their code
      {1, 0, 0, 0, 0, 1, "04", "04 01 01 01"},  // no wall entry selected
      {1, 0, 0, 0, 7, 2, "04", "04 02 02 02"},  // a position past the list
  };
  for (const Case& k : cases) {
    for (int side = 1; side <= 4; ++side) Level_Map[1][5][7][side] = k.before;
    // The hover cell already recorded, so the variant stays for the check.
    Last_Cursor_X = 5;
    Last_Cursor_Y = 7;
    Plain_Wall_Variant = k.variant;
    Map_Controls c = Walls_Tab();
    c.North_Side = k.north;
    c.South_Side = k.south;
    c.West_Side = k.west;
    c.East_Side = k.east;
    c.ImageCombo1 = k.entry;
    At(5, 7, Left, c);
    EXPECT_EQ(Sides(5, 7), k.after) << k.north << k.south << k.west << k.east << " entry " << k.entry;
    // Painting on the already recorded cell must not alternate the variant, unlike the strokes
    // below.
    EXPECT_EQ(Plain_Wall_Variant, k.variant);
  }
}

// Covers the ring (columns and rows 0 and 31), the interior 1 to 30, cells past the map and
// buttons other than Left and Right. Left paints even on the ring, Right on an interior cell
// erases to "00", and buttons 0, 3 and 4 write nothing; in every case Cursor_X and Cursor_Y still
// take the event's cell, even column or row 32.
TEST_F(Map_Editing_Test, BoundsTable) {
  struct Case {
    int x, y, button;
    const char* after;  // sides afterwards; "   " (nothing written) for cells outside the map
  };
  const std::vector<Case> cases = {
      {0, 0, Left, "02 01 01 01"},    {31, 31, Left, "02 01 01 01"}, {0, 0, Right, "01 01 01 01"},
      {31, 31, Right, "02 02 02 02"}, {0, 15, Right, "02 02 02 02"}, {1, 1, Right, "00 00 00 00"},
      {30, 30, Right, "00 00 00 00"}, {12, 3, 4, "00 00 00 00"},    {12, 3, 3, "00 00 00 00"},
      {12, 3, 0, "00 00 00 00"},      {32, 5, Left, "   "},          {5, 32, Left, "   "},
      {15, 16, Left, "02 01 01 01"},
  };
  for (const Case& k : cases) {
    // The fixture ran SetUp once for the whole test, so each case starts the model over; without
    // it one case's paint would carry into the next case at the same cell.
    SetUp();
    Map_Controls c = Walls_Tab();
    c.North_Side = 1;
    c.ImageCombo1 = 2;
    Plain_Wall_Variant = 1;
    Last_Cursor_X = k.x;
    Last_Cursor_Y = k.y;
    // Interior cells under a right press are filled first so the expected "00" proves an erase
    // rather than an untouched cell.
    if (k.x >= 1 && k.x <= 30 && k.y >= 1 && k.y <= 30 && k.button == Right) {
      for (int side = 1; side <= 4; ++side) Level_Map[1][k.x][k.y][side] = "06";
    }
    At(k.x, k.y, k.button, c);
    EXPECT_EQ(Sides(k.x, k.y), k.after) << k.x << "," << k.y << " button " << k.button;
    // Cursor_X is a Maybe_Number, so it is converted with int(...) before comparing; Cursor_Y
    // compares directly.
    EXPECT_EQ(int(Cursor_X), k.x);
    EXPECT_EQ(Cursor_Y, k.y);
  }
}

TEST_F(Map_Editing_Test, ScriptedFiveEventStroke) {
  struct Step {
    int x, y;
    const char* cell_after;
    int variant_after, last_x_after, last_y_after;
  };
  // Variant 1, nothing recorded yet (the column counts as 0).
  const std::vector<Step> stroke = {
      {5, 5, "01 01 01 01", 2, 5, 0},  // new column: alternate, record the column
      {5, 5, "02 02 02 02", 1, 5, 5},  // same column, new row: alternate again
      {6, 5, "01 01 01 01", 2, 6, 5},
      {6, 5, "02 02 02 02", 2, 6, 5},  // nothing new: the variant holds
      {7, 6, "02 02 02 02", 1, 7, 5},  // a column change records only the column
  };
  // The default controls check no side, so each event paints all four sides with the variant in
  // force before it, and the variant then alternates when the column or row differs from the one
  // recorded: event 2 paints "02" because event 1 switched the variant to 2.
  const Map_Controls c = Walls_Tab();
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const Step& s = stroke[i];
    At(s.x, s.y, Left, c);
    EXPECT_EQ(Sides(s.x, s.y), s.cell_after) << "event " << i + 1;
    EXPECT_EQ(Plain_Wall_Variant, s.variant_after) << "event " << i + 1;
    EXPECT_EQ(int(Last_Cursor_X), s.last_x_after) << "event " << i + 1;
    EXPECT_EQ(Last_Cursor_Y, s.last_y_after) << "event " << i + 1;
  }
}

// The column is the floor of x / 32, so negative pixels give negative columns: -1 gives -1, -33
// gives -2 (about -1.03), and -64.5 and -97 give -3 and -4. Each event is a new column, so the
// variant alternates every time, yet no cell is painted and the ring cell keeps its paint.
TEST_F(Map_Editing_Test, DragPastTheLeftEdgePaintsNothingButAlternates) {
  const Map_Controls c = Walls_Tab();
  // x = 10 lands in column 0 and y = 163 in row 5.
  Map_Mouse_Move({Left, 10, 5 * 32 + 3}, c);  // cell (0, 5), the ring
  EXPECT_EQ(Sides(0, 5), "01 01 01 01");       // painted: variant 1 stood before the event
  const int variant = Plain_Wall_Variant;
  const std::vector<double> xs = {-1, -33, -64.5, -97};
  const std::vector<int> columns = {-1, -2, -3, -4};
  int expected = variant;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    Map_Mouse_Move({Left, xs[i], 5 * 32 + 3}, c);
    EXPECT_EQ(int(Cursor_X), columns[i]);
    expected = expected == 1 ? 2 : 1;
    EXPECT_EQ(Plain_Wall_Variant, expected);
  }
  EXPECT_EQ(Sides(0, 5), "01 01 01 01");
  EXPECT_EQ(Sides(1, 5), "00 00 00 00");
}

// The vertical scroll adds to the row but not the column: y = 10 is screen row 0, so row 19; y =
// 418 is screen row 13, so row 32; y = 500 is screen row 15, so row 34.
TEST_F(Map_Editing_Test, ScrollAt19) {
  Map_Controls c = Walls_Tab();
  c.VScroll1 = 19;
  Map_Mouse_Move({Left, 3 * 32 + 1, 10}, c);
  EXPECT_EQ(Cursor_Y, 19);
  EXPECT_EQ(Sides(3, 19), "01 01 01 01");
  // Past the bottom edge the rows run above 31 and nothing is painted.
  Map_Mouse_Move({Left, 3 * 32 + 1, 13 * 32 + 2}, c);
  EXPECT_EQ(Cursor_Y, 32);
  EXPECT_EQ(Sides(3, 32), "   ");
  Map_Mouse_Move({Left, 3 * 32 + 1, 500}, c);
  EXPECT_EQ(Cursor_Y, 34);
}

TEST_F(Map_Editing_Test, LeftPressWhileRightHeldActsOnceAsLeft) {
  const Map_Controls c = Walls_Tab();
  Map_Mouse_Down({Left, 4 * 32 + 5, 4 * 32 + 5}, c);
  EXPECT_EQ(Sides(4, 4), "01 01 01 01");
  const int variant = Plain_Wall_Variant;
  // With both buttons held the move paints nothing at (5, 4), yet it records the new column and
  // alternates the variant.
  Map_Mouse_Move({Left + Right, 5 * 32 + 5, 4 * 32 + 5}, c);  // both held
  EXPECT_EQ(Sides(5, 4), "00 00 00 00");
  EXPECT_EQ(int(Cursor_X), 5);
  EXPECT_NE(Plain_Wall_Variant, variant);
  // A right stroke erases and alternates too.
  Level_Map[1][6][4][1] = "03";
  Map_Mouse_Move({Right, 6 * 32 + 5, 4 * 32 + 5}, c);
  EXPECT_EQ(Sides(6, 4), "00 00 00 00");
  // Two alternations bring the variant back to the value it had after the press.
  EXPECT_EQ(Plain_Wall_Variant, variant);
}

// The loop runs tab 0 and then tab 1 on one model, so static decors come from the first pass and
// animated ones from the second. In each pass the press at (5, 5) fills slot 1, the press at (6,
// 5) slot 2, and the right press frees slot 2 again; the floor layer leaves wall sides and the
// variant alone.
TEST_F(Map_Editing_Test, FloorLayerLeavesWallsAndVariant) {
  for (int tab : {0, 1}) {
    Map_Controls c = Floor_Tab(tab);
    c.Tools1_SSTab1 = 0;  // the walls tab does not matter on this layer
    At(5, 5, Left, c);
    At(6, 5, Left, c);
    At(6, 5, Right, c);
    EXPECT_EQ(Sides(5, 5), "00 00 00 00");
    EXPECT_EQ(Plain_Wall_Variant, 1);
  }
  EXPECT_EQ(Static_Decors[1][1], (Static_Decor{5, 5, "01"}));
  EXPECT_EQ(Animated_Decors[1][1], (Animated_Decor{5, 5, 1, "01"}));
  EXPECT_TRUE(Slot_Free(Static_Decors[1][2]));
  EXPECT_TRUE(Slot_Free(Doors[1][1]) && Slot_Free(Stairs[1][1]) && Slot_Free(Alcoves[1][1]));
  // Another caption or a tab outside the table only sets the hover cell.
  Map_Controls other = Walls_Tab(4);
  At(8, 9, Left, other);
  // A lower-case caption counts as another caption: the layer match is case-sensitive.
  other.Selected_Layer_Label = "walls";
  other.Tools1_SSTab1 = 0;
  At(8, 9, Left, other);
  EXPECT_EQ(Sides(8, 9), "00 00 00 00");
  EXPECT_EQ(int(Cursor_X), 8);
  EXPECT_EQ(Plain_Wall_Variant, 1);
}

// ---- Objects ------------------------------------------------------------------

TEST_F(Map_Editing_Test, DoorFieldsAndCaptions) {
  // kind_entry is the door list's position, without_button and locked are tick boxes where 2 means
  // greyed, and each expected caption is std::nullopt when that field kept the slot's value.
  struct Case {
    int kind_entry;
    bool horizontal, vertical;
    int without_button, locked;
    Door want;
    std::optional<std::string> orientation, button, lock;
  };
  const std::vector<Case> cases = {
      {2, false, true, 0, 1, {10, 12, 1, 2, "02", 5, 1}, "Vertical Door", "With Button", "Locked Door"},
      {1, true, false, 1, 0, {10, 12, 0, 1, "01", 1, 1}, "Horizontal Door", "Without Button", "Unlocked Door"},
      // No option on, greyed boxes, a position past the list: those fields keep the slot's.
      {3, false, false, 2, 2, {10, 12, 1, 1, "01", 0, 1}, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& k : cases) {
    SetUp();
    Map_Controls c = Walls_Tab(1);
    c.ImageCombo2 = k.kind_entry;
    c.Horizontal_door = k.horizontal;
    c.Vertical_door = k.vertical;
    c.Door_without_button = k.without_button;
    c.Locked_door = k.locked;
    // The result reports the placed door even when every option left its field alone, as in the
    // third case.
    const Map_Edit_Result r = At(10, 12, Left, c);
    EXPECT_EQ(Doors[1][1], k.want) << k.kind_entry;
    ASSERT_TRUE(r.Placed_Door.has_value());
    EXPECT_EQ(r.Placed_Door->Horizontal_Door_Label, k.orientation);
    EXPECT_EQ(r.Placed_Door->Have_Button_Door_Label, k.button);
    EXPECT_EQ(r.Placed_Door->Locked_Door_Label, k.lock);
  }
}

// Stair destinations come from caption labels, so "07" and "05" arrive in the record as the
// numbers 7 and 5.
TEST_F(Map_Editing_Test, StairFieldsAndDestinations) {
  Map_Controls c = Walls_Tab(2);
  c.ImageCombo3 = 2;
  c.Faces_north = false;
  c.Faces_west = true;
  c.destination_level_label = "07";
  c.stair_map_x_label = "12";
  c.stair_map_y_label = "05";
  c.Destination_Direction = 2;  // "West"
  At(4, 9, Left, c);
  EXPECT_EQ(Stairs[1][1], (Stair{4, 9, 3, 3, 12, 5, 7, 2}));
  c.destination_level_label = "45";
  c.stair_map_x_label = "30";
  c.stair_map_y_label = "01";
  c.Destination_Direction = 3;
  c.ImageCombo3 = 1;
  c.Faces_west = false;
  c.Faces_east = true;
  At(5, 9, Left, c);
  EXPECT_EQ(Stairs[1][2], (Stair{5, 9, 4, 4, 30, 1, 45, 1}));
  // Erasing changes only X and Y; a stair put back elsewhere keeps nothing old.
  At(4, 9, Right, c);
  EXPECT_EQ(Stairs[1][1], (Stair{0, 0, 3, 3, 12, 5, 7, 2}));
  Map_Controls plain = Walls_Tab(2);
  At(20, 21, Left, plain);
  // Untouched controls give 1 in every field but X and Y.
  EXPECT_EQ(Stairs[1][1], (Stair{20, 21, 1, 1, 1, 1, 1, 1}));
}

// Caption_Number skips leading spaces, stops at the first non-digit, keeps a minus sign and gives
// 0 for an empty caption: " 12x" reads 12 and "-3" reads -3.
TEST_F(Map_Editing_Test, CaptionNumbers) {
  struct Case {
    const char* caption;
    int number;
  };
  for (const Case& k : std::vector<Case>{{"07", 7}, {"50", 50}, {"00", 0}, {"", 0}, {" 12x", 12}, {"-3", -3}}) {
    EXPECT_EQ(Caption_Number(k.caption), k.number) << k.caption;
  }
}

// Entry 1 of an item list gives "00" and entries 2 to 6 give "02" to "06". ImageCombo4 fills
// Items[0] and ImageCombo8 Items[4]; setting ImageCombo8 to 7 - entry mirrors the table, so entry
// 2 puts 5 there and Items[4] must read cases[4], "05". Items[1] stays "00" with ImageCombo5
// untouched.
TEST_F(Map_Editing_Test, AlcoveItemCodes) {
  struct Case {
    int entry;
    const char* code;
  };
  const std::vector<Case> cases = {{1, "00"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}, {6, "06"}};
  int x = 2;
  for (const Case& k : cases) {
    Map_Controls c = Walls_Tab(3);
    c.ImageCombo4 = k.entry;
    c.ImageCombo8 = 7 - k.entry;
    c.Alcove_Faces_North = false;
    c.Alcove_Faces_South = true;
    At(x, 3, Left, c);
    // Every press is on a new column, so the alcove at x = 2 takes slot 1 and each later one the
    // next slot.
    const Alcove& a = Alcoves[1][x - 1];
    EXPECT_EQ(a.X, x);
    EXPECT_EQ(a.Facing, 2);
    EXPECT_EQ(a.Items[0], k.code);
    EXPECT_EQ(a.Items[4], cases[6 - k.entry].code);
    EXPECT_EQ(a.Items[1], "00");
    ++x;
  }
  // Erasing clears the items and keeps the facing.
  At(2, 3, Right, Walls_Tab(3));
  EXPECT_EQ(Alcoves[1][1], (Alcove{0, 0, 2, {"00", "00", "00", "00", "00"}}));
}

// Erasing resets a static decor's code to "00" and leaves an animated decor's third field as it
// was.
TEST_F(Map_Editing_Test, EraseTables) {
  Map_Controls walls = Walls_Tab(1);
  walls.ImageCombo2 = 2;
  walls.Horizontal_door = false;
  walls.Vertical_door = true;
  walls.Door_without_button = 1;
  walls.Locked_door = 1;
  At(7, 7, Left, walls);
  At(7, 7, Right, walls);
  EXPECT_EQ(Doors[1][1], (Door{0, 0, 1, 1, "01", 1, 1}));  // lock 1, placed flag kept
  At(7, 7, Left, Floor_Tab(0));
  At(7, 7, Right, Floor_Tab(0));
  EXPECT_EQ(Static_Decors[1][1], (Static_Decor{0, 0, "00"}));
  // Set before placing; it still reads 9 after the place and the erase, so neither writes this
  // field.
  Animated_Decors[1][1].Third_Field = 9;
  At(7, 7, Left, Floor_Tab(1));
  At(7, 7, Right, Floor_Tab(1));
  EXPECT_EQ(Animated_Decors[1][1], (Animated_Decor{0, 0, 9, "00"}));
}

// A same-kind object already on the cell blocks a placement even when an earlier slot is free, and
// one erase clears every slot on that cell.
TEST_F(Map_Editing_Test, OneObjectOfAKindPerCell) {
  const Map_Controls doors = Walls_Tab(1);
  At(3, 3, Left, doors);
  At(4, 4, Left, doors);
  ASSERT_EQ(Doors[1][2].X, 4);
  At(3, 3, Right, doors);
  // Slot 1 is free and comes first, but a door already stands on (4, 4).
  Map_Controls changed = doors;
  changed.ImageCombo2 = 2;
  changed.Locked_door = 1;
  // Placed_Door stays empty when the press placed nothing.
  EXPECT_FALSE(At(4, 4, Left, changed).Placed_Door.has_value());
  EXPECT_TRUE(Slot_Free(Doors[1][1]));
  EXPECT_EQ(Doors[1][2], (Door{4, 4, 1, 1, "01", 1, 1}));
  // A cell holding two (a file may hold them) loses both to one erase.
  Doors[1][7] = Doors[1][2];
  At(4, 4, Right, doors);
  EXPECT_TRUE(Slot_Free(Doors[1][2]));
  EXPECT_TRUE(Slot_Free(Doors[1][7]));
  // Every kind: a second press places nothing.
  for (const Map_Controls& c : {Walls_Tab(2), Walls_Tab(3), Floor_Tab(0), Floor_Tab(1)}) {
    At(9, 9, Left, c);
    At(9, 9, Left, c);
  }
  EXPECT_TRUE(Slot_Free(Stairs[1][2]));
  EXPECT_TRUE(Slot_Free(Alcoves[1][2]));
  EXPECT_TRUE(Slot_Free(Static_Decors[1][2]));
  EXPECT_TRUE(Slot_Free(Animated_Decors[1][2]));
  // The first press fills slot 1 of each kind; the second finds the cell taken.
  EXPECT_EQ(Stairs[1][1].X, 9);
}

// The image lists count from 1, so 0 means none selected, while the plain lists count from 0 and
// use -1; either way the press places nothing.
TEST_F(Map_Editing_Test, AListWithoutASelectionPlacesNothing) {
  std::vector<Map_Controls> cases;
  Map_Controls c = Walls_Tab(1);
  c.ImageCombo2 = 0;
  cases.push_back(c);
  c = Walls_Tab(2);
  c.ImageCombo3 = 0;
  cases.push_back(c);
  c = Walls_Tab(2);
  c.Destination_Direction = -1;
  cases.push_back(c);
  c = Walls_Tab(3);
  c.ImageCombo6 = 0;
  cases.push_back(c);
  c = Floor_Tab(0);
  c.Static_Decor_List = -1;
  cases.push_back(c);
  c = Floor_Tab(1);
  c.Animated_Decor_List = -1;
  cases.push_back(c);
  for (const Map_Controls& k : cases) At(6, 6, Left, k);
  EXPECT_TRUE(Slot_Free(Doors[1][1]) && Slot_Free(Stairs[1][1]) && Slot_Free(Alcoves[1][1]) &&
              Slot_Free(Static_Decors[1][1]) && Slot_Free(Animated_Decors[1][1]));
}

TEST_F(Map_Editing_Test, FullTableIgnoresAPress) {
  // Fills all 100 door slots of level 2 at (slot % 30 + 1, slot / 30 + 1): slot 49 is (20, 2) and
  // slot 100 is (11, 4), so rows stop at 4 and no door stands on (20, 20). With no free slot the
  // press must place nothing and overwrite nothing.
  for (int slot = 1; slot <= 100; ++slot) Doors[2][slot] = {slot % 30 + 1, slot / 30 + 1, 1, 1, "01", 1, 1};
  const Door before = Doors[2][100];
  Current_Level = 2;
  EXPECT_FALSE(At(20, 20, Left, Walls_Tab(1)).Placed_Door.has_value());
  EXPECT_EQ(Doors[2][100], before);
  // X * 100 + Y gives one number per cell while Y stays below 100, so 2020 means (20, 20).
  for (int slot = 1; slot <= 100; ++slot) EXPECT_NE(Doors[2][slot].X * 100 + Doors[2][slot].Y, 2020);
}

// Ring cells are columns and rows 0 and 31; no object kind places or erases there with either
// button.
TEST_F(Map_Editing_Test, KindsOnRingCellsChangeNothing) {
  const std::vector<Map_Controls> kinds = {Walls_Tab(1), Walls_Tab(2), Walls_Tab(3), Floor_Tab(0),
                                           Floor_Tab(1)};
  const std::vector<std::pair<int, int>> cells = {{0, 5}, {31, 5}, {5, 0}, {5, 31}, {0, 0}, {31, 31}};
  for (const Map_Controls& c : kinds) {
    for (auto [x, y] : cells) {
      for (int button : {Left, Right}) {
        const Map_Edit_Result r = At(x, y, button, c);
        EXPECT_FALSE(r.Placed_Door.has_value());
      }
    }
  }
  EXPECT_TRUE(Slot_Free(Doors[1][1]) && Slot_Free(Stairs[1][1]) && Slot_Free(Alcoves[1][1]) &&
              Slot_Free(Static_Decors[1][1]) && Slot_Free(Animated_Decors[1][1]));
  EXPECT_EQ(Sides(0, 5), "02 02 02 02");
}

TEST_F(Map_Editing_Test, DragAcrossARowPlacesAndRemoves) {
  const Map_Controls doors = Walls_Tab(1);
  // Steps of 11 pixels, less than a cell, touch every column from 0 to 31 at least once and some
  // twice; the one-per-cell rule keeps repeat events from adding doors, so columns 1 to 30 fill
  // slots 1 to 30 in order and the ring columns add none.
  for (double x = 0; x < 32 * 32; x += 11) Map_Mouse_Move({Left, x, 6 * 32 + 4}, doors);
  for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(Doors[1][slot].X, slot) << slot;
  EXPECT_TRUE(Slot_Free(Doors[1][31]));
  for (double x = 0; x < 32 * 32; x += 11) Map_Mouse_Move({Right, x, 6 * 32 + 4}, doors);
  for (int slot = 1; slot <= 30; ++slot) EXPECT_TRUE(Slot_Free(Doors[1][slot])) << slot;
}

TEST_F(Map_Editing_Test, EditsGoToTheCurrentLevel) {
  // Current_Level picks both the Level_Map level and the object tables' first index; level 1 stays
  // untouched.
  Current_Level = 37;
  At(8, 8, Left, Walls_Tab(0));
  At(8, 8, Left, Walls_Tab(2));
  EXPECT_EQ(Sides(8, 8, 37), "01 01 01 01");
  EXPECT_EQ(Sides(8, 8, 1), "00 00 00 00");
  EXPECT_EQ(Stairs[37][1].X, 8);
  EXPECT_TRUE(Slot_Free(Stairs[1][1]));
}

}  // namespace
}  // namespace editor_test

// The view draws, far to near, the pictures of what stands on the cells around
// the party; the draw log shows which ids were drawn where and in which order.
#include "view/first_person_view.h"

#include <string>
#include <vector>

#include "view_fixture.h"

namespace {

// Which side of its cell a position shows: Front is the side named by the facing itself, Left and
// Right the sides named by the directions to the party's left and right, as the side choice in the
// first test shows.
enum Face { Front, Left, Right };

// The 23 positions as seen from above: cells ahead and to the right of the party.
struct Position {
  // Code is the two-digit position number that ends each wall id, as Wall_Id and Codes_Drawn show;
  // Ahead counts cells forward from the party and Right counts cells sideways, negative to the
  // left.
  int Code, Ahead, Right;
  Face Seen;
  int X, Y;  // the picture point
};
// Rows run from three cells ahead to the party's own row, in the order the view draws them: the
// expected lists in the edge test are this table's codes in table order with the out-of-map ones
// removed.
const Position Positions[] = {
    {23, 3, +2, Right, 298, 126}, {22, 3, -2, Left, 52, 126},   {21, 3, +1, Right, 228, 128},
    {20, 3, -1, Left, 148, 128},  {13, 3, -2, Front, 20, 126},  {17, 3, +2, Front, 340, 126},
    {16, 3, +1, Front, 244, 126}, {14, 3, -1, Front, 52, 126},  {15, 3, 0, Front, 148, 126},
    {19, 2, +2, Right, 340, 122}, {18, 2, -2, Left, 20, 122},   {12, 2, +1, Right, 244, 113},
    {11, 2, -1, Left, 116, 113},  {8, 2, -1, Front, 20, 113},   {9, 2, +1, Front, 276, 113},
    {10, 2, 0, Front, 116, 113},  {7, 1, +1, Right, 276, 89},   {6, 1, -1, Left, 68, 89},
    {3, 1, -1, Front, 20, 89},    {5, 1, +1, Front, 324, 89},   {4, 1, 0, Front, 68, 89},
    {1, 0, -1, Left, 20, 73},     {2, 0, +1, Right, 324, 73},
};

// Compass directions: the way the party looks, and the ways to its left and right.
struct Direction {
  // Dx and Dy are one step in that direction; North is y - 1, so y grows toward the South.
  int Code, Dx, Dy;
};
constexpr Direction N{North, 0, -1}, S{South, 0, +1}, W{West, -1, 0}, E{East, +1, 0};
// For each facing, the directions that lie ahead, to the left and to the right; facing South, for
// example, the left is East.
struct Looking {
  int Facing;
  Direction Ahead, To_Left, To_Right;
};
// The door test picks an entry with Lookings[Facing - 1], so this order must follow the facing
// codes counting up from 1.
const Looking Lookings[] = {{North, N, W, E}, {South, S, E, W}, {West, W, S, N}, {East, E, N, S}};

// The same cell the fixture puts the party on, so Cell_Of only gives the right cell while a test
// leaves Party.X and Party.Y alone.
constexpr int Party_X = 10, Party_Y = 20;

// The cell of a position for a facing, from (10, 20).
struct Cell {
  int X, Y;
};
// Walks ahead along the facing and then sideways along its right-hand direction. Facing West
// (ahead -1, 0; right 0, -1), ahead 2 and right 0 gives (8, 20); facing North, ahead 1 and right
// -1 gives (9, 19).
Cell Cell_Of(const Looking& l, int ahead, int right) {
  return {Party_X + ahead * l.Ahead.Dx + right * l.To_Right.Dx,
          Party_Y + ahead * l.Ahead.Dy + right * l.To_Right.Dy};
}
Cell Cell_Of(int ahead, int right) { return Cell_Of(Lookings[0], ahead, right); }  // facing North

// Joins "1", the set and the code as text, parses that, and appends the two-digit position: ("02",
// "01", 4) gives "10201", then 10201 * 100 + 4 = 1'020'104.
long Wall_Id(const char* set, const char* code, int position) {
  return std::stol(std::string("1") + set + code) * 100 + position;
}

// Sides are indexed 1 to 4, so index 0 of each cell is left as it was; every cell of the level
// gets the same code on all four sides.
void Fill_Walls(int level, const char* code) {
  for (int x = 0; x < Map_Size; ++x)
    for (int y = 0; y < Map_Size; ++y)
      for (int side = 1; side <= 4; ++side) Level_Map[level][x][y][side] = code;
}

// For a wall id the last two digits are the position code, so this reading only suits tests where
// walls are the only thing drawn.
std::vector<int> Codes_Drawn(const std::vector<Drawn>& draws) {
  std::vector<int> codes;
  for (const Drawn& d : draws) codes.push_back(static_cast<int>(d.Id % 100));
  return codes;
}

// Four facings by 23 positions gives 92 cases. Each case puts a single wall on the side that
// position should see, so exactly one draw with that position's code and picture point is
// expected; any other position that showed the same wall would add a second draw.
TEST_F(View_Test, Every_Position_Sees_Its_Cell_And_Side_For_Every_Facing) {
  for (const Looking& looking : Lookings)
    for (const Position& p : Positions) {
      const Cell c = Cell_Of(looking, p.Ahead, p.Right);
      // Picks the compass side that the position's Face names for this facing.
      const int side = p.Seen == Front  ? looking.Ahead.Code
                       : p.Seen == Left ? looking.To_Left.Code
                                        : looking.To_Right.Code;
      Level_Map[1][c.X][c.Y][side] = "01";
      // Draws() clears the log each time it is read, so every case checks only its own frame.
      Draw_View(looking.Facing);
      EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(Wall_Id("02", "01", p.Code), p.X, p.Y)})
          << "facing " << looking.Facing << ", position " << p.Code;
      // Reopens the side so the map is open again before the next case.
      Level_Map[1][c.X][c.Y][side] = "00";
    }
}

TEST_F(View_Test, The_Four_Instances_Draw_Their_Facing) {
  const Looking& west = Lookings[2];
  // For a party facing West at (10, 20) this is (8, 20), position 10 straight ahead; its West side
  // is the face that position sees.
  const Cell ahead = Cell_Of(west, 2, 0);  // no other facing sees this face
  Level_Map[1][ahead.X][ahead.Y][West] = "01";
  Draw_View_North();
  Draw_View_South();
  Draw_View_East();
  EXPECT_TRUE(Draws().empty());
  Draw_View_West();
  // Set "02", wall code "01", position 10, at position 10's picture point (116, 113).
  EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(1'020'110, 116, 113)});
}

// All of level 1 is walled, so each position whose cell lies inside the map draws exactly one
// wall, and the list of codes shows which cells the view kept. The last three cases put the party
// at the limits of its int8_t fields, where every cell it could see lies outside the map.
TEST_F(View_Test, Cells_Beyond_The_Edges_Of_The_Map_Draw_Nothing) {
  struct Case {
    int X, Y, Facing;
    std::vector<int> Codes;  // positions drawn, in order
  };
  // Only the two rows nearest the party, in draw order.
  const std::vector<int> Near = {7, 6, 3, 5, 4, 1, 2};
  // Every position except 22, 13 and 18, the three that lie two cells to the left.
  const std::vector<int> No_Left_Two = {23, 21, 20, 17, 16, 14, 15, 19, 12, 11, 8,
                                        9,  10, 7,  6,  3,  5,  4,  1,  2};
  // Every position with Right below zero removed; the centre column (15, 10, 4) stays.
  const std::vector<int> No_Left = {23, 21, 17, 16, 15, 19, 12, 9, 10, 7, 5, 4, 2};
  const Case cases[] = {
      {10, 1, North, Near},          // rows at y -1 and -2
      {1, 10, North, No_Left_Two},   // x -1 at right -2; x 0 at right -1 is drawn
      {30, 30, East, Near},          // x 32 and beyond
      {31, 0, South, No_Left},       // facing South, the left lies at x 32 and 33
      {0, 0, North, {2}},            // the corner: only the cell to the right
      {-1, 5, North, {23, 21, 17, 16, 19, 12, 9, 7, 5, 2}},  // a party outside the map still sees in
      {127, 127, North, {}},
      {-128, -128, South, {}},
      {-128, 127, West, {}},
  };
  // Without these walls every case would draw nothing and the lists could not tell in-map cells
  // from out-of-map ones.
  Fill_Walls(1, "01");
  for (const Case& c : cases) {
    // The casts keep each case value as given, since all of them fit in -128 to 127.
    Party.X = static_cast<std::int8_t>(c.X);
    Party.Y = static_cast<std::int8_t>(c.Y);
    Draw_View(c.Facing);
    EXPECT_EQ(Codes_Drawn(Draws()), c.Codes) << "party at " << c.X << "," << c.Y;
  }
}

// Level 0 is filled as well, so its empty log shows that the level itself is refused, not that its
// map is open. Level 50 is walled like level 1 and draws one wall at each of the 23 positions,
// which shows the party's cell and facing are otherwise valid before the bad facings are tried.
TEST_F(View_Test, Nothing_Is_Drawn_Outside_The_Levels_And_Facings) {
  for (const int level : {0, 1, 50}) Fill_Walls(level, "01");
  for (const int level : {0, 51, -1, 127, -128}) {
    Party.Level = static_cast<std::int8_t>(level);
    Draw_View(North);
    EXPECT_TRUE(Draws().empty()) << "level " << level;
  }
  Party.Level = 50;
  Draw_View(North);
  EXPECT_EQ(Draws().size(), 23u);
  // The party is still on level 50 here, so any empty log comes from the facing alone.
  for (const int facing : {0, 5, -1}) {
    Draw_View(facing);
    EXPECT_TRUE(Draws().empty()) << "facing " << facing;
  }
}

TEST_F(View_Test, Scans_Stop_At_The_Last_Slot_Of_The_Level) {
  const Cell c = Cell_Of(1, 0);
  // The 27 level-2 slots are as many as the slots from 101 to 127 that a scan bounded by this
  // count would reach, so an empty log shows the level-1 scan goes no further than slot 100.
  Objects_Per_Level = 127;
  // Past slot 100 of level 1 lie the slots of level 2; they are not level 1's.
  for (int slot = 0; slot < 27; ++slot) Static_Decors[2][slot] = {static_cast<std::int8_t>(c.X), static_cast<std::int8_t>(c.Y), "01"};
  Draw_View(North);
  EXPECT_TRUE(Draws().empty());
  Static_Decors[1][100] = {static_cast<std::int8_t>(c.X), static_cast<std::int8_t>(c.Y), "01"};
  Draw_View(North);
  // Kind 4, decoration "01", position 04: slot 100 itself is still scanned.
  EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(40'104, 68, 89)});
}

// The expected order is animated decoration, static decoration, door with its overlay, stair,
// alcove with its items, and the wall last.
TEST_F(View_Test, One_Position_Draws_Its_Elements_In_Order) {
  const Cell c = Cell_Of(1, 0);  // position 04
  const auto x = static_cast<std::int8_t>(c.X), y = static_cast<std::int8_t>(c.Y);
  // Slots not in order of kind, so that a scan in the wrong order would show.
  Level_Map[1][c.X][c.Y][North] = "01";
  Alcoves[1][4].X = c.X;
  Alcoves[1][4].Y = c.Y;
  Alcoves[1][4].Facing = North;
  // Items "02" to "06"; they are drawn at 156 plus 0, -5, +5, -10 and +10 along row 04.
  for (int k = 0; k < 5; ++k) Alcoves[1][4].Items[k] = "0" + std::to_string(k + 2);
  Stairs[1][3] = {x, y, North, 0, 0, 0, 0, 1};
  Doors[1][2].X = x;
  Doors[1][2].Y = y;
  // Orientation 1 is the one that shows face-on to a party facing North, as the door test shows; a
  // zero Door_Button adds the row overlay and Door_Frame 2 becomes the last digit of the door id.
  Doors[1][2].Door_Orientation = 1;
  Doors[1][2].Door_Button = 0;
  Doors[1][2].Door_Kind = "01";
  Doors[1][2].Door_Frame = 2;
  Static_Decors[1][7] = {x, y, "01"};
  Animated_Decors[1][9].X = x;
  Animated_Decors[1][9].Y = y;
  Animated_Decors[1][9].Decor_Code = "01";
  Animated_Decors[1][9].Frame = 3;

  Draw_View(North);
  EXPECT_EQ(Draws(), (std::vector<Drawn>{
                         Keyed(401'043, 68, 89),      // animated decoration, frame c
                         Keyed(40'104, 68, 89),       // static decoration
                         Keyed(10'201'042, 100, 105), // door, frame b
                         Keyed(10'200'001, 268, 105), // its No_Button overlay, row 1
                         Keyed(102'041, 68, 89),      // stair up
                         Keyed(20'204, 68, 89),       // alcove
                         Keyed(30'204, 156, 149),     // its five items
                         Keyed(30'304, 151, 149),
                         Keyed(30'404, 161, 149),
                         Keyed(30'504, 146, 149),
                         Keyed(30'604, 166, 149),
                         Keyed(1'020'104, 68, 89),    // the wall, last
                     }));
}

// Both cells are seen from the side, and from there only some kinds are drawn. The stair, alcove,
// decoration and door on the two cells show which kinds each side position draws and which it
// skips.
TEST_F(View_Test, Beside_The_Line_Only_Alcoves_Walls_And_Near_Stairs_Show) {
  // Cell (9, 19): position 06 sees its side 3, position 03 its front.
  const Cell c = Cell_Of(1, -1);
  const auto x = static_cast<std::int8_t>(c.X), y = static_cast<std::int8_t>(c.Y);
  // Facing North, West is the side that the Left positions 06 and 01 see.
  Level_Map[1][c.X][c.Y][West] = "01";
  Static_Decors[1][1] = {x, y, "01"};
  Stairs[1][1] = {x, y, West, 0, 0, 0, 0, 1};
  Alcoves[1][1].X = c.X;
  Alcoves[1][1].Y = c.Y;
  Alcoves[1][1].Facing = West;
  Alcoves[1][1].Items[0] = "02";
  // Cell (9, 20) beside the party: position 01 sees its side 3.
  const Cell n = Cell_Of(0, -1);
  const auto nx = static_cast<std::int8_t>(n.X), ny = static_cast<std::int8_t>(n.Y);
  Level_Map[1][n.X][n.Y][West] = "02";
  // Type 2 gives the final 2 in 102'012, the stair-down picture at position 01.
  Stairs[1][2] = {nx, ny, West, 0, 0, 0, 0, 2};
  Alcoves[1][2].X = n.X;
  Alcoves[1][2].Y = n.Y;
  Alcoves[1][2].Facing = West;
  // The animated decoration and the door on this cell do not appear in the expected draws.
  Animated_Decors[1][1].X = nx;
  Animated_Decors[1][1].Y = ny;
  Animated_Decors[1][1].Decor_Code = "01";
  Animated_Decors[1][1].Frame = 1;
  Doors[1][1].X = nx;
  Doors[1][1].Y = ny;
  Doors[1][1].Door_Orientation = 1;
  Doors[1][1].Door_Kind = "01";

  Draw_View(North);
  EXPECT_EQ(Draws(), (std::vector<Drawn>{
                         Keyed(20'206, 68, 89),     // 06: alcove, no items, no stair
                         Keyed(1'020'106, 68, 89),  // 06: wall
                         Keyed(40'103, 20, 89),     // 03: the decoration, seen from the front
                         Keyed(102'012, 20, 73),    // 01: stair down
                         Keyed(20'201, 20, 73),     // 01: alcove
                         Keyed(1'020'201, 20, 73),  // 01: wall
                     }));
}

// Both alcoves stand on the same cell with one item each. They draw alcove, item, alcove, item in
// slot order: slot 2 ("02", id 30'210) comes before slot 9 ("03", id 30'310) even though it is
// listed second here.
TEST_F(View_Test, Objects_Of_One_Kind_On_A_Cell_Draw_In_Slot_Order) {
  const Cell c = Cell_Of(2, 0);  // position 10
  for (const auto& [slot, item] : {std::pair{9, "03"}, std::pair{2, "02"}}) {
    Alcoves[1][slot].X = c.X;
    Alcoves[1][slot].Y = c.Y;
    Alcoves[1][slot].Facing = North;
    Alcoves[1][slot].Items[0] = item;
  }
  Draw_View(North);
  // Items are drawn at (171, 151), the first item point of row 10, not at position 10's picture
  // point.
  EXPECT_EQ(Draws(), (std::vector<Drawn>{Keyed(20'210, 116, 113), Keyed(30'210, 171, 151),
                                         Keyed(20'210, 116, 113), Keyed(30'310, 171, 151)}));
}

// With the party at x 0 the left positions fall off the map, and the open walls leave only the
// free slots at (0, 0) to draw.
TEST_F(View_Test, Free_Slots_Draw_Nothing_At_Cell_Zero) {
  Party.X = 0;
  Party.Y = 1;  // position 04 looks at (0, 0), where every free slot stands
  Draw_View(North);
  EXPECT_TRUE(Draws().empty());
}

// One cell ahead, a door shows face-on only when its orientation runs across the line of sight: 1
// for North and South, 2 for West and East. On the party's own cell the mechanism (id 10'200'004
// at 180, 76) shows only for the other orientation.
TEST_F(View_Test, Doors_Show_Face_On_And_Their_Mechanism_Edge_On_In_The_Own_Cell) {
  struct Case {
    int Facing, Orientation, Ahead;
    std::vector<Drawn> Expected;
  };
  // Set "02", kind "02", position 04, frame 4; Door_Button is 1 here, so no overlay follows the
  // door.
  const Drawn door = Keyed(10'202'044, 100, 105), mech = Keyed(10'200'004, 180, 76);
  const Case cases[] = {
      {North, 1, 1, {door}}, {North, 2, 1, {}},     {South, 1, 1, {door}}, {South, 2, 1, {}},
      {West, 2, 1, {door}},  {West, 1, 1, {}},      {East, 2, 1, {door}},  {East, 1, 1, {}},
      {North, 2, 0, {mech}}, {North, 1, 0, {}},     {South, 2, 0, {mech}}, {West, 1, 0, {mech}},
      {West, 2, 0, {}},      {East, 1, 0, {mech}},  {East, 2, 0, {}},
  };
  for (const Case& c : cases) {
    const Cell at = Cell_Of(Lookings[c.Facing - 1], c.Ahead, 0);
    Doors[1][5].X = static_cast<std::int8_t>(at.X);
    Doors[1][5].Y = static_cast<std::int8_t>(at.Y);
    Doors[1][5].Door_Orientation = static_cast<std::int8_t>(c.Orientation);
    Doors[1][5].Door_Button = 1;
    Doors[1][5].Door_Kind = "02";
    Doors[1][5].Door_Frame = 4;
    Draw_View(c.Facing);
    EXPECT_EQ(Draws(), c.Expected) << "facing " << c.Facing << ", orientation " << c.Orientation
                                   << ", ahead " << c.Ahead;
  }
}

// Kind, frame, state and button are all set to values that would stop or change a door picture,
// but the mechanism still draws for both wallsets and for neither of the others.
TEST_F(View_Test, The_Door_Mechanism_Tests_Only_Place_Orientation_And_Set) {
  Doors[1][1].X = Party_X;
  Doors[1][1].Y = Party_Y;
  Doors[1][1].Door_Orientation = 2;  // edge-on facing North
  Doors[1][1].Door_Button = 0;
  Doors[1][1].Door_Kind = "";
  Doors[1][1].Door_Frame = 6;
  Doors[1][1].Door_State = 5;
  struct Case {
    const char* Set;
    std::vector<Drawn> Expected;
  };
  // Only "02" and "03" are wallsets the view accepts, which matches View_Wallset_Ok.
  const Case cases[] = {{"02", {Keyed(10'200'004, 180, 76)}},
                        {"03", {Keyed(10'300'004, 180, 76)}},
                        {"", {}},
                        {"01", {}}};
  for (const Case& c : cases) {
    Current_Wallset = c.Set;
    Draw_View(North);
    EXPECT_EQ(Draws(), c.Expected) << "set [" << c.Set << "]";
  }
}

// A door without a button adds an overlay fixed by its row (three ahead 10'200'003, two ahead
// ...002, one ahead ...001). Positions 17, 9 and 5 on the right get none. Each case is checked in
// set 02, then in set 03, then with a button.
TEST_F(View_Test, Doors_Without_A_Button_Carry_The_Overlay_Of_Their_Row) {
  struct Case {
    int Code, Ahead, Right;
    int Door_X, Door_Y;
    long Overlay;  // 0: none
    int Overlay_X, Overlay_Y;
  };
  const Case cases[] = {
      {13, 3, -2, 20, 137, 10'200'003, 70, 137},   {17, 3, +2, 316, 137, 0, 0, 0},
      {16, 3, +1, 236, 137, 10'200'003, 310, 137}, {14, 3, -1, 76, 137, 10'200'003, 150, 137},
      {15, 3, 0, 156, 137, 10'200'003, 230, 137},  {8, 2, -1, 20, 121, 10'200'002, 120, 121},
      {9, 2, +1, 260, 121, 0, 0, 0},               {10, 2, 0, 132, 121, 10'200'002, 248, 121},
      {3, 1, -1, 20, 105, 10'200'001, 76, 105},    {5, 1, +1, 292, 105, 0, 0, 0},
      {4, 1, 0, 100, 105, 10'200'001, 268, 105},
  };
  for (const Case& c : cases) {
    const Cell at = Cell_Of(c.Ahead, c.Right);
    Doors[1][1].X = static_cast<std::int8_t>(at.X);
    Doors[1][1].Y = static_cast<std::int8_t>(at.Y);
    Doors[1][1].Door_Orientation = 1;
    Doors[1][1].Door_Button = 0;
    Doors[1][1].Door_Kind = "01";
    Doors[1][1].Door_Frame = 0;
    // Set "02", kind "01", the position code, frame 0: position 15 gives 10'201'150.
    std::vector<Drawn> expected = {Keyed(10'201'000 + c.Code * 10, c.Door_X, c.Door_Y)};
    if (c.Overlay) expected.push_back(Keyed(c.Overlay, c.Overlay_X, c.Overlay_Y));
    Draw_View(North);
    EXPECT_EQ(Draws(), expected) << "position " << c.Code;

    Current_Wallset = "03";  // the dungeon's own overlay
    // Adding 100'000 turns the set digits "02" into "03": 10'201'150 becomes 10'301'150 and
    // 10'200'003 becomes 10'300'003.
    expected[0].Id += 100'000;
    if (c.Overlay) expected[1].Id += 100'000;
    Draw_View(North);
    EXPECT_EQ(Draws(), expected) << "position " << c.Code << " in set 03";
    // Restores the fixture's set so the next case starts in set 02.
    Current_Wallset = "02";

    Doors[1][1].Door_Button = 1;
    Draw_View(North);
    EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(10'201'000 + c.Code * 10, c.Door_X, c.Door_Y)})
        << "position " << c.Code << " with a button";
  }
}

TEST_F(View_Test, Door_Kinds_And_Frames_Name_The_Door_Picture) {
  struct Case {
    const char* Set;
    const char* Kind;
    int Frame;
    std::vector<Drawn> Expected;  // at position 04, without a button
  };
  // Position 04's row-1 overlay, drawn at (268, 105) in set 02.
  const Drawn overlay = Keyed(10'200'001, 268, 105);
  const Case cases[] = {
      {"02", "01", 0, {Keyed(10'201'040, 100, 105), overlay}},
      {"02", "02", 6, {Keyed(10'202'046, 100, 105), overlay}},
      {"03", "01", 5, {Keyed(10'301'045, 100, 105), Keyed(10'300'001, 268, 105)}},
      {"02", "01", 7, {overlay}},  // no picture for frame 7; the overlay still follows the door
      // A kind that is not two digits draws no picture (an empty kind would name
      // a stair picture), but the overlay of the door without a button stays.
      {"02", "", 1, {overlay}},
      {"02", "0A", 1, {overlay}},
      {"03", "", 2, {Keyed(10'300'001, 268, 105)}},
      // Not drawn, and neither is the overlay: kind "00", a set without doors.
      {"02", "00", 1, {}},
      {"", "01", 1, {}},
      {"01", "01", 1, {}},
  };
  const Cell c = Cell_Of(1, 0);
  Doors[1][1].X = static_cast<std::int8_t>(c.X);
  Doors[1][1].Y = static_cast<std::int8_t>(c.Y);
  Doors[1][1].Door_Orientation = 1;
  Doors[1][1].Door_Button = 0;
  for (const Case& k : cases) {
    Current_Wallset = k.Set;
    Doors[1][1].Door_Kind = k.Kind;
    Doors[1][1].Door_Frame = static_cast<std::int8_t>(k.Frame);
    Draw_View(North);
    EXPECT_EQ(Draws(), k.Expected) << "set [" << k.Set << "] kind [" << k.Kind << "] frame " << k.Frame;
  }
}

// Items use their row's code, not the position code: 16, 14 and 15 use 15, 8, 9 and 10 use 10, and
// 4 uses 4. They lie at the first point plus 0, -5, +5, -10 and +10 in item order. Positions 13,
// 17, 3 and 5 draw the alcove with no items.
TEST_F(View_Test, Alcove_Items_Lie_At_Five_Points_Of_Their_Row) {
  struct Case {
    int Code, Ahead, Right, Picture_X, Picture_Y;
    int Row_Code, First_X, Items_Y;  // row code 0: no items drawn here
  };
  const Case cases[] = {
      {16, 3, +1, 244, 126, 15, 276, 151}, {14, 3, -1, 52, 126, 15, 86, 151},
      {15, 3, 0, 148, 126, 15, 181, 151},  {8, 2, -1, 20, 113, 10, 11, 151},
      {9, 2, +1, 276, 113, 10, 331, 151},  {10, 2, 0, 116, 113, 10, 171, 151},
      {4, 1, 0, 68, 89, 4, 156, 149},      {13, 3, -2, 20, 126, 0, 0, 0},
      {17, 3, +2, 340, 126, 0, 0, 0},      {3, 1, -1, 20, 89, 0, 0, 0},
      {5, 1, +1, 324, 89, 0, 0, 0},
  };
  const char* const items[5] = {"06", "02", "05", "03", "04"};
  const int offsets[5] = {0, -5, +5, -10, +10};
  for (const Case& c : cases) {
    const Cell at = Cell_Of(c.Ahead, c.Right);
    Alcoves[1][1].X = at.X;
    Alcoves[1][1].Y = at.Y;
    Alcoves[1][1].Facing = North;
    for (int k = 0; k < 5; ++k) Alcoves[1][1].Items[k] = items[k];
    // Kind 2, set "02", position code: position 16 gives 20'216.
    std::vector<Drawn> expected = {Keyed(20'200 + c.Code, c.Picture_X, c.Picture_Y)};
    for (int k = 0; c.Row_Code && k < 5; ++k)
      expected.push_back(Keyed(30'000 + std::stol(items[k]) * 100 + c.Row_Code, c.First_X + offsets[k], c.Items_Y));
    Draw_View(North);
    EXPECT_EQ(Draws(), expected) << "position " << c.Code;
  }
}

TEST_F(View_Test, Only_Real_Item_Codes_Show_In_An_Alcove) {
  const Cell c = Cell_Of(1, 0);
  Alcoves[1][1].X = c.X;
  Alcoves[1][1].Y = c.Y;
  Alcoves[1][1].Facing = North;
  // "00" is an empty slot, "01" (the big sword) has no alcove picture, the rest are not codes.
  const char* const items[5] = {"00", "01", "A3", "", "03"};
  for (int k = 0; k < 5; ++k) Alcoves[1][1].Items[k] = items[k];
  Draw_View(North);
  // Only "03", the fifth item, is drawn, at 156 + 10 = 166 as the fifth offset.
  EXPECT_EQ(Draws(), (std::vector<Drawn>{Keyed(20'204, 68, 89), Keyed(30'304, 166, 149)}));

  Current_Wallset = "";  // no alcove without a set, and no items with it
  Draw_View(North);
  EXPECT_TRUE(Draws().empty());
}

// Wallstring receives the joined id text for each two-digit code in a valid set, even when no
// picture has that id. Any other code or set leaves it untouched.
TEST_F(View_Test, Wall_Codes_And_Sets_Decide_The_Wall_Picture_And_Wallstring) {
  struct Case {
    const char* Set;
    const char* Code;
    long Drawn_Id;          // 0: nothing drawn
    const char* Wallstring;  // after the frame
  };
  const Case cases[] = {
      {"02", "01", 1'020'104, "1020104"},
      {"02", "05", 1'020'504, "1020504"},  // a fake wall looks like any wall
      {"03", "06", 1'030'604, "1030604"},
      {"02", "00", 0, "before"},           // open
      {"02", "99", 0, "1029904"},          // stamped: formed, but no picture has the id
      {"02", "0A", 0, "before"},
      {"02", " 1", 0, "before"},
      {"02", "", 0, "before"},
      {"", "01", 0, "before"},  // would read as 10104, an item picture
      {"01", "01", 0, "before"},
  };
  const Cell c = Cell_Of(1, 0);
  for (const Case& k : cases) {
    Current_Wallset = k.Set;
    Level_Map[1][c.X][c.Y][North] = k.Code;
    // A marker that no formed id can equal, so an unchanged value shows that no wall id was
    // formed.
    Wallstring = "before";
    Draw_View(North);
    std::vector<Drawn> expected;
    if (k.Drawn_Id) expected.push_back(Keyed(k.Drawn_Id, 68, 89));
    EXPECT_EQ(Draws(), expected) << "set [" << k.Set << "] code [" << k.Code << "]";
    EXPECT_EQ(Wallstring, k.Wallstring) << "set [" << k.Set << "] code [" << k.Code << "]";
  }
}

TEST_F(View_Test, Wallstring_Keeps_The_Last_Wall_Drawn) {
  Wallstring.clear();
  // The right cell is (11, 20), position 02, whose East side a party facing North sees from the
  // side.
  const Cell ahead = Cell_Of(1, 0), right = Cell_Of(0, +1);
  Level_Map[1][ahead.X][ahead.Y][North] = "03";
  Level_Map[1][right.X][right.Y][East] = "02";
  Draw_View(North);
  EXPECT_EQ(Wallstring, "1020202");  // position 02 comes last
  Level_Map[1][right.X][right.Y][East] = "00";
  Draw_View(North);
  // Only position 04's wall, code "03", is left: "1" + "02" + "03" + "04".
  EXPECT_EQ(Wallstring, "1020304");
  Level_Map[1][ahead.X][ahead.Y][North] = "00";
  Draw_View(North);
  EXPECT_EQ(Wallstring, "1020304");  // a frame without walls leaves it
}

// A stair shows only where its facing matches the side the position sees. It shows at front
// positions and at position 02 but not at side position 12, and the type is the id's last digit.
TEST_F(View_Test, Stairs_Show_By_Type_At_Front_And_Near_Positions) {
  struct Case {
    int Ahead, Right, Facing, Type;
    std::vector<Drawn> Expected;
  };
  const Case cases[] = {
      {1, 0, North, 1, {Keyed(102'041, 68, 89)}},
      {1, 0, North, 2, {Keyed(102'042, 68, 89)}},
      {1, 0, North, 3, {}},                        // no picture of that type
      {1, 0, South, 1, {}},                        // faces away
      {0, +1, East, 2, {Keyed(102'022, 324, 73)}}, // position 02
      {2, +1, East, 1, {}},                        // position 12 draws no stairs
      {2, +1, North, 1, {Keyed(102'091, 276, 113)}},
  };
  for (const Case& c : cases) {
    const Cell at = Cell_Of(c.Ahead, c.Right);
    // Stair slot 1 is overwritten in each case, so only one stair stands in the level at a time.
    Stairs[1][1] = {static_cast<std::int8_t>(at.X), static_cast<std::int8_t>(at.Y),
                    static_cast<std::int8_t>(c.Facing), 0, 0, 0, 0, static_cast<std::int8_t>(c.Type)};
    Draw_View(North);
    EXPECT_EQ(Draws(), c.Expected) << "stair at " << c.Ahead << "," << c.Right << " facing " << c.Facing;
  }
}

// The static and animated decorations share a cell and a code. With "01" both draw, the animated
// one first with frame 8 as its last digit (401'158), then the static one (40'115); every
// malformed code draws neither.
TEST_F(View_Test, Decorations_Show_Only_With_A_Real_Code) {
  const Cell c = Cell_Of(3, 0);  // position 15
  const auto x = static_cast<std::int8_t>(c.X), y = static_cast<std::int8_t>(c.Y);
  Animated_Decors[1][1].X = x;
  Animated_Decors[1][1].Y = y;
  Animated_Decors[1][1].Frame = 8;
  for (const char* code : {"01", "", "1", "A1"}) {
    Static_Decors[1][1] = {x, y, code};
    Animated_Decors[1][1].Decor_Code = code;
    Draw_View(North);
    std::vector<Drawn> expected;
    if (std::string(code) == "01") expected = {Keyed(401'158, 148, 126), Keyed(40'115, 148, 126)};
    EXPECT_EQ(Draws(), expected) << "code [" << code << "]";
  }
}

}  // namespace

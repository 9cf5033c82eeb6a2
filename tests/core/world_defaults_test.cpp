// The new-game and world defaults, and the fixed decorations around the first read.
#include "core/adventure_reader.h"
#include "core/interface_panels.h"
#include "core/world_state.h"
#include "core_fixtures.h"

namespace {

using namespace core_test;

// Every test begins from Fresh_World(), so the inventory, level-set and map tests check what that
// call alone leaves, with no adventure read.
class World_Defaults : public ::testing::Test {
 protected:
  void SetUp() override { Fresh_World(); }
  // The start sequence's part after the defaults.
  void Read_At_Start() {
    // Load_Adventure runs before Place_Fixed_Decors, so the four fixed level-2 decorations
    // overwrite whatever the file put in those slots, as the last test checks.
    Load_Adventure();
    Place_Fixed_Decors();
  }
  Temp_Folder folder;
};

TEST_F(World_Defaults, MissingAdventureLeavesTheDefaultWorld) {
  // With no Adventure.txt present, reading leaves an empty Adventure.txt behind and the world
  // keeps every default checked below.
  Read_At_Start();
  EXPECT_TRUE(std::filesystem::exists("Adventure.txt"));
  EXPECT_EQ(std::filesystem::file_size("Adventure.txt"), 0u);

  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Party.X, 2);
  EXPECT_EQ(Party.Y, 2);
  EXPECT_EQ(Party.Facing, North);
  EXPECT_EQ(Current_Wallset, "02");
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(Backdrop_Toggle, 1);
  EXPECT_EQ(Torch.Life, 80);
  EXPECT_EQ(Compass.Frame, 1);
  EXPECT_EQ(Compass.Spin, 0) << "the compass already shows North";
  EXPECT_EQ(Inventory_Bar.Inventory_Position, 1);
  EXPECT_EQ(Held_Item, "00");
  // Both players start with nothing in either hand, the same "00" code the held item has.
  for (const Player_Record* p : {&Player1, &Player2}) {
    EXPECT_EQ(p->Left_Hand, "00");
    EXPECT_EQ(p->Right_Hand, "00");
  }
  EXPECT_EQ(Player1.Name, "Player1");
  EXPECT_EQ(Player1.Selected, 1);
  EXPECT_EQ(Player1.Portrait, 1);
  EXPECT_EQ(Player2.Name, "Player2");
  EXPECT_EQ(Player2.Selected, 0);
  EXPECT_EQ(Player2.Portrait, 51);
  EXPECT_EQ(Debug_line01, "0");
  EXPECT_EQ(Dummy_line, "0");

  // No object but the four flame pedestals of level 2.
  for (int level = 1; level <= 50; ++level)
    for (int slot = 1; slot <= 100; ++slot) {
      // X | Y is 0 only when both coordinates are 0, which is how an unused slot looks; level 0
      // and slot 0 are not scanned.
      EXPECT_EQ(Doors[level][slot].X | Doors[level][slot].Y, 0);
      EXPECT_EQ(Stairs[level][slot].X | Stairs[level][slot].Y, 0);
      EXPECT_EQ(Alcoves[level][slot].X | Alcoves[level][slot].Y, 0);
      EXPECT_EQ(Static_Decors[level][slot].X | Static_Decors[level][slot].Y, 0);
      EXPECT_EQ(Door_Blockers[level][slot].X | Door_Blockers[level][slot].Y, 0);
      // Level 2 slots 1 to 4 are left out here because they hold the fixed decorations checked
      // next.
      if (level != 2 || slot > 4) {
        EXPECT_EQ(Animated_Decors[level][slot].X | Animated_Decors[level][slot].Y, 0);
      }
    }
  // Rows are slots 1 to 4, read as fixed[slot - 1]; slot 3, for example, must sit at X 8, Y 11.
  const int fixed[4][2] = {{6, 18}, {1, 14}, {8, 11}, {1, 12}};
  for (int slot = 1; slot <= 4; ++slot) {
    const Animated_Decor& decor = Animated_Decors[2][slot];
    EXPECT_EQ(decor.X, fixed[slot - 1][0]) << slot;
    EXPECT_EQ(decor.Y, fixed[slot - 1][1]) << slot;
    EXPECT_EQ(decor.Decor_Code, "01");
    EXPECT_EQ(decor.Frame, 1);
  }
}

// No read happens here: the inventory comes from Fresh_World alone, entry 0 stays empty, and every
// entry other than 1, 2, 3, 6, 49 and 50 holds "00".
TEST_F(World_Defaults, InventoryAtStart) {
  for (int entry = 1; entry <= 50; ++entry) {
    const char* expected = "00";
    if (entry == 1) expected = "01";
    if (entry == 2) expected = "02";
    if (entry == 3) expected = "03";
    if (entry == 6 || entry == 50) expected = "06";
    if (entry == 49) expected = "04";
    EXPECT_EQ(Inventory[entry].Str(), expected) << entry;
  }
  EXPECT_TRUE(Inventory[0].Empty());
}

TEST_F(World_Defaults, EveryLevelHasASetAndLevelTwoIsTheDungeon) {
  EXPECT_TRUE(Level_Set[0].Empty());
  // Level 2 alone uses set "03"; index 0 lies outside the written range 1 to 50.
  for (int level = 1; level <= 50; ++level)
    EXPECT_EQ(Level_Set[level].Str(), level == 2 ? "03" : "02") << level;
}

// Border codes alternate between "01" and "02" along the ring, so (1,0) is "02" and (2,0) is "01",
// while (1,1), (30,30) and (15,16) are open floor; each cell carries one code on all four sides.
TEST_F(World_Defaults, RingOfWallsAroundAnOpenFloor) {
  const struct {
    int x, y;
    const char* code;
  } cells[] = {{0, 0, "01"},  {1, 0, "02"},  {2, 0, "01"},   {30, 0, "01"},  {31, 0, "01"},
               {0, 1, "02"},  {0, 31, "02"}, {31, 31, "02"}, {31, 30, "01"}, {1, 1, "00"},
               {30, 30, "00"}, {15, 16, "00"}};
  for (int level : {1, 2, 50})
    for (const auto& cell : cells)
      for (int side = 1; side <= 4; ++side)
        EXPECT_EQ(Level_Map[level][cell.x][cell.y][side].Str(), cell.code)
            << "level " << level << " cell " << cell.x << "," << cell.y << " side " << side;
  EXPECT_TRUE(Level_Map[1][5][5][0].Empty()) << "side 0 is never written";
  EXPECT_TRUE(Level_Map[0][0][0][1].Empty()) << "level 0 is never written";
  // Frames start at 1 across levels 1 to 50 and slots 1 to 100, the far corners included, while
  // index 0 on either axis stays 0.
  EXPECT_EQ(Animated_Decors[1][1].Frame, 1);
  EXPECT_EQ(Animated_Decors[50][100].Frame, 1);
  EXPECT_EQ(Animated_Decors[1][0].Frame, 0);
  EXPECT_EQ(Animated_Decors[0][1].Frame, 0);
}

// The fixed decorations win over the file at start-up; a reload gives the file's
// records those slots, and without such records the fixed ones stay.
TEST_F(World_Defaults, FixedDecorationsAfterStartAndReload) {
  Adventure_Text adventure;
  // Records read as level:slot:X:Y:code, so the first puts level 2 slot 1 at 20,20; slots 1 and 4
  // collide with fixed decorations, slot 5 does not.
  adventure.Animated_Decors = {"02:001:20:20:01", "02:004:21:21:01", "02:005:22:22:01"};
  Write_File("Adventure.txt", adventure.Text());
  Read_At_Start();
  // Slot 1 shows the fixed X 6, not the file's 20, because Place_Fixed_Decors ran after the load.
  EXPECT_EQ(Animated_Decors[2][1].X, 6);
  EXPECT_EQ(Animated_Decors[2][4].X, 1);
  EXPECT_EQ(Animated_Decors[2][5].X, 22) << "slots after 4 keep what was read";

  // The second load, with Skip_Party_Section set and no Place_Fixed_Decors after it, lets the
  // file's slot 1 and 4 records replace the fixed ones.
  Skip_Party_Section = 1;
  Load_Adventure();
  EXPECT_EQ(Animated_Decors[2][1].X, 20);
  EXPECT_EQ(Animated_Decors[2][2].X, 1) << "no record for slot 2: the fixed one stays";
  EXPECT_EQ(Animated_Decors[2][2].Y, 14);
  EXPECT_EQ(Animated_Decors[2][3].X, 8);
  EXPECT_EQ(Animated_Decors[2][4].X, 21);
}

}  // namespace

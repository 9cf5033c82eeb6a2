/*
 * Checks the model a started editor holds: the wall ring and open floor, the level sets, the start
 * fields of free slots, cells outside the written ranges, and the party start and editor state.
 * Most tests use the Started_Model fixture under the name Defaults; the last one clears the model
 * itself and calls Inits::Init_Globals with stub widget steps to check their order and what each
 * one sees. Index 0 of levels and slots, side 0 and index 32 of the map are expected to stay
 * unwritten.
 */
#include <string>
#include <vector>

#include "editor/core/defaults.h"
#include "model_fixture.h"

using namespace Variables;
using namespace Types;

namespace editor_test {
namespace {

using Defaults = Started_Model;

// Joins the four sides with a comma after each, e.g. "01,01,01,01," for a ring corner.
std::string Sides(int level, int x, int y) {
  std::string all;
  for (int side = 1; side <= 4; ++side) all += Level_Map[level][x][y][side].Str() + ",";
  return all;
}

TEST_F(Defaults, RingAndFloorOnLevels1_2_50) {
  struct Case {
    int x, y;
    const char* code;
  };
  const std::vector<Case> cells = {
      {0, 0, "01"},  {1, 0, "02"},  {2, 0, "01"},   {31, 0, "01"}, {0, 1, "02"},  {0, 2, "01"},
      {0, 31, "02"}, {1, 31, "02"}, {30, 31, "01"}, {31, 31, "02"}, {31, 1, "02"}, {31, 30, "01"},
      {1, 1, "00"},  {30, 30, "00"}, {15, 16, "00"}, {30, 1, "00"},
  };
  for (int level : {1, 2, 50}) {
    for (const Case& c : cells) {
      const std::string want = std::string(c.code) + "," + c.code + "," + c.code + "," + c.code + ",";
      EXPECT_EQ(Sides(level, c.x, c.y), want) << "level " << level << " cell " << c.x << "," << c.y;
    }
  }
  // Every ring cell holds one code on all sides; every inner cell is open.
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      const bool ring = x == 0 || y == 0 || x == 31 || y == 31;
      for (int side = 1; side <= 4; ++side) {
        const Code& code = Level_Map[7][x][y][side];
        if (ring) {
          EXPECT_TRUE(code == "01" || code == "02") << x << "," << y;
        } else {
          EXPECT_EQ(code, "00") << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Defaults, LevelSet) {
  EXPECT_EQ(Level_Set[0], "");
  EXPECT_EQ(Level_Set[1], "02");
  EXPECT_EQ(Level_Set[2], "03");
  for (int level = 3; level <= 50; ++level) EXPECT_EQ(Level_Set[level], "02") << level;
}

// Free slots are not blank: doors hold button 1, orientation 1, kind "01" and lock 0, and stairs
// hold 1 in every field but X and Y. The empty model still writes, because X and Y at 0 keep a
// slot out of the file.
TEST_F(Defaults, FreeSlotsHoldTheirStartFields) {
  for (int level = 1; level <= 50; ++level) {
    for (int slot = 1; slot <= 100; ++slot) {
      const Door& d = Doors[level][slot];
      ASSERT_TRUE(d.X == 0 && d.Y == 0 && d.Door_Button == 1 && d.Door_Orientation == 1 &&
                  d.Door_Kind == "01" && d.Door_Lock == 0 && d.Placed == 0)
          << level << "/" << slot;
      const Stair& s = Stairs[level][slot];
      ASSERT_TRUE(s.X == 0 && s.Y == 0 && s.Facing == 1 && s.Destination_Facing == 1 &&
                  s.Destination_X == 1 && s.Destination_Y == 1 && s.Destination_Level == 1 &&
                  s.Stair_Type == 1)
          << level << "/" << slot;
      const Alcove& a = Alcoves[level][slot];
      ASSERT_TRUE(a.X == 0 && a.Y == 0 && a.Facing == 1) << level << "/" << slot;
      for (const Code& item : a.Items) ASSERT_EQ(item, "00");
      const Static_Decor& sd = Static_Decors[level][slot];
      ASSERT_TRUE(sd.X == 0 && sd.Y == 0 && sd.Decor_Code == "00");
      const Animated_Decor& ad = Animated_Decors[level][slot];
      ASSERT_TRUE(ad.X == 0 && ad.Y == 0 && ad.Third_Field == 1 && ad.Decor_Code == "00");
    }
  }
  // Level 0 and slot 0 keep their never-written fields.
  EXPECT_EQ(Doors[0][5].Door_Kind, "");
  EXPECT_EQ(Doors[3][0].Door_Button, 0);
  EXPECT_EQ(Stairs[0][1].Stair_Type, 0);
  EXPECT_EQ(Alcoves[4][0].Items[0], "");
  EXPECT_EQ(Animated_Decors[0][1].Third_Field, 0);
}

// Index 32 and side 0 exist in the arrays but are never written; Empty differs from "00", as the
// last check shows.
TEST_F(Defaults, Index32Side0AndLevel0ReadEmpty) {
  for (int i = 0; i <= 32; ++i) {
    for (int side = 0; side <= 4; ++side) {
      EXPECT_TRUE(Level_Map[1][32][i][side].Empty());
      EXPECT_TRUE(Level_Map[1][i][32][side].Empty());
      EXPECT_TRUE(Level_Map[0][i][i][side].Empty());
    }
    EXPECT_TRUE(Level_Map[1][i][i][0].Empty());
  }
  EXPECT_FALSE(Level_Map[1][0][0][0] == "00");
}

TEST_F(Defaults, PartyStartAndState) {
  EXPECT_EQ(Party_Start.X, 1);
  EXPECT_EQ(Party_Start.Y, 1);
  EXPECT_EQ(Party_Start.Level, 1);
  EXPECT_EQ(Party_Start.Direction, 1);
  EXPECT_EQ(Current_Level, 1);
  EXPECT_EQ(Plain_Wall_Variant, 1);
  EXPECT_EQ(Selected_Door_Item, 1);
  EXPECT_EQ(Default_Start_Direction, 1);
  // The destination direction alone starts at 0, unlike the other directions.
  EXPECT_EQ(Default_Destination_Direction, 0);
  // Cursor_X has no value yet, and it still converts to 0.
  EXPECT_FALSE(Cursor_X.Has_Value);
  EXPECT_EQ(int(Cursor_X), 0);
}

TEST(InitGlobals, WidgetStepsRunInTheirPlaces) {
  // The plain TEST clears the model itself, so Init_Globals runs on a cleared model without the
  // fixture's setup.
  Clear_Model();
  std::vector<std::string> order;
  Inits::Widget_Steps steps;
  steps.Load_Adv_Properties = [&] {
    // The dialog's load sees the sets and direction already written, and its
    // Party_Start write is overwritten by the spinners read after it.
    order.push_back("load " + Level_Set[2].Str() + " " + std::to_string(Default_Start_Direction));
    // Party_Start is overwritten afterwards: X, Y and Level come from the spinners' 4, 5 and 6,
    // and Direction ends at 3, the value this step left in Default_Start_Direction, not the 9
    // written here.
    Party_Start = {9, 9, 9, 9};
    Default_Start_Direction = 3;
  };
  steps.Read_Start_Spinners = [&] {
    order.push_back("spinners");
    return Inits::Widget_Steps::Start_Spinners{4, 5, 6};
  };
  steps.Turn_On_Horizontal_Door = [&] {
    order.push_back("horizontal " + std::to_string(Selected_Door_Item));
  };
  Inits::Init_Globals(steps);
  EXPECT_EQ(order, (std::vector<std::string>{"load 03 1", "spinners", "horizontal 1"}));
  EXPECT_EQ(Party_Start.X, 4);
  EXPECT_EQ(Party_Start.Y, 5);
  EXPECT_EQ(Party_Start.Level, 6);
  EXPECT_EQ(Party_Start.Direction, 3);
}

}  // namespace
}  // namespace editor_test

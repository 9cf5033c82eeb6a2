// Random editing sessions, saved by the editor's writer and read back by the
// game's own reader: everything the file carries arrives as the editor held it.
// The game's names live in the global namespace, the editor's in Variables
// and Types, so every table below is named with its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/adventure_reader.h"
#include "core/world_state.h"
#include "core_fixtures.h"
#include "editor/core/adventure_writer.h"
#include "editor/core/level_tables.h"
#include "editor/core/map_editing.h"
#include "editor/core/object_tables.h"
#include "editor/core/party_start.h"
#include "model_fixture.h"

namespace {

using Map_Editing::Map_Controls;
using Map_Editing::Map_Mouse_Event;

// A destination label as the palette's spinner writes it.
std::string Two_Digits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// An author at work: picks levels, layers, tabs and palette choices as the
// windows offer them, and presses, drags and erases over the map and beyond.
class Author {
 public:
  // A fixed seed makes a session repeat exactly, so a failure names a seed that can be rerun.
  explicit Author(unsigned seed) : Random(seed) {}

  // Controls persist across events until a fresh set is rolled. Each event rolls 0 to 99: 3 in 100
  // switch level, 7 roll fresh controls, 4 change the party start, 6 make a drag and the remaining
  // 80 send one move.
  void Session(int events) {
    Map_Controls c = Fresh_Controls();
    for (int i = 0; i < events; ++i) {
      const int roll = Pick(0, 99);
      if (roll < 3) {
        // Mostly the saved levels, often one whose walls stay out of the file.
        Variables::Current_Level = Pick(0, 2) == 0 ? Pick(1, 50) : Pick(1, 7);
      } else if (roll < 10) {
        c = Fresh_Controls();
      } else if (roll < 14) {
        Set_Party_Start();
      } else if (roll < 20) {
        Drag(c);
      } else {
        Event(c, Pick_Button(), Pick(-40, 1060), Pick(-40, 440));
      }
    }
  }

 private:
  // Both bounds are inclusive; each call builds a new distribution over the one shared engine.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }

  // 11 in 20 events use the left button, 6 in 20 the right, and the last 3 pick 0, 3 or 4 evenly.
  int Pick_Button() {
    const int roll = Pick(0, 19);
    if (roll < 11) return 1;
    if (roll < 17) return 2;
    return std::vector<int>{0, 3, 4}[Pick(0, 2)];
  }

  // The properties dialog's spinners (one step or a jump, within their
  // bounds) and its direction list (an entry, or none selected).
  void Set_Party_Start() {
    switch (Pick(0, 3)) {
      case 0: Properties::Start_Level_Changed(Spun(Types::Party_Start.Level, 50)); break;
      case 1: Properties::Start_X_Changed(Spun(Types::Party_Start.X, 30)); break;
      case 2: Properties::Start_Y_Changed(Spun(Types::Party_Start.Y, 30)); break;
      default: Properties::Direction_Chosen(Pick(-1, 3)); break;
    }
  }

  // Half the time one step up or down, otherwise a jump to any value; the clamp keeps the
  // spinner's range, so 50 stepped up stays 50 and 1 stepped down stays 1.
  int Spun(int value, int highest) {
    const int next = Pick(0, 1) == 0 ? value + (Pick(0, 1) == 0 ? 1 : -1) : Pick(1, highest);
    return std::clamp(next, 1, highest);
  }

  // Gives every palette control a value; the walls layer comes up three times in four.
  Map_Controls Fresh_Controls() {
    Map_Controls c;
    c.Selected_Layer_Label = Pick(0, 3) == 0 ? "FLOOR" : "WALLS";
    c.Tools1_SSTab1 = Pick(0, 3);
    c.Tools2_SSTab1 = Pick(0, 1);
    c.VScroll1 = Pick(0, 19);
    c.North_Side = Pick(0, 1);
    c.South_Side = Pick(0, 1);
    c.West_Side = Pick(0, 1);
    c.East_Side = Pick(0, 1);
    c.ImageCombo1 = Pick(1, 6);
    c.ImageCombo2 = Pick(1, 2);
    c.Horizontal_door = Pick(0, 1) == 0;
    // Exactly one door orientation box is on.
    c.Vertical_door = !c.Horizontal_door;
    c.Door_without_button = Pick(0, 1);
    c.Locked_door = Pick(0, 1);
    c.ImageCombo3 = Pick(1, 2);
    // One roll per group keeps exactly one facing box ticked, for stairs and alcoves alike.
    const int stair_facing = Pick(1, 4);
    c.Faces_north = stair_facing == 1;
    c.Faces_south = stair_facing == 2;
    c.Faces_west = stair_facing == 3;
    c.Faces_east = stair_facing == 4;
    // Two_Digits pads as the spinner writes, so 7 becomes "07".
    c.destination_level_label = Two_Digits(Pick(1, 50));
    c.stair_map_x_label = Two_Digits(Pick(1, 30));
    c.stair_map_y_label = Two_Digits(Pick(1, 30));
    c.Destination_Direction = Pick(0, 3);
    const int alcove_facing = Pick(1, 4);
    c.Alcove_Faces_North = alcove_facing == 1;
    c.Alcove_Faces_South = alcove_facing == 2;
    c.Alcove_Faces_West = alcove_facing == 3;
    c.Alcove_Faces_East = alcove_facing == 4;
    c.ImageCombo4 = Pick(1, 6);
    c.ImageCombo5 = Pick(1, 6);
    c.ImageCombo6 = Pick(1, 6);
    c.ImageCombo7 = Pick(1, 6);
    c.ImageCombo8 = Pick(1, 6);
    return c;
  }

  void Event(const Map_Controls& c, int button, double x, double y) {
    Map_Editing::Map_Mouse_Move(Map_Mouse_Event{button, x, y}, c);
  }

  // A press, then moves with the button held, a few pixels to a cell apart.
  void Drag(const Map_Controls& c) {
    const int button = Pick(1, 2);
    double x = Pick(-40, 1060);
    double y = Pick(-40, 440);
    Map_Editing::Map_Mouse_Down(Map_Mouse_Event{button, x, y}, c);
    for (int steps = Pick(3, 40); steps > 0; --steps) {
      // Moves lean rightward, -24 to 40 pixels against -20 to 20 vertically, so drags tend to
      // cross columns and can run past the map's edges.
      x += Pick(-24, 40);
      y += Pick(-20, 20);
      Event(c, button, x, y);
    }
  }

  std::mt19937 Random;
};

// The game's start sequence up to and including the read of Adventure.txt.
void Game_Reads(const std::string& bytes) {
  // The game's world is reset before the bytes are written, so nothing from an earlier seed
  // reaches the comparison.
  core_test::Fresh_World();
  core_test::Write_File("Adventure.txt", bytes);
  Load_Adventure();
}

// Compares the game's and the editor's code types through their View().
bool Same_Code(const Wall_Code_Text& game, const Code& editor) { return game.View() == editor.View(); }

// Compares the game's world after the read with the editor's model: the party start, every wall
// side of levels 1 to 5, and every slot of every object table on levels 1 to 50, where a slot the
// editor holds free must reach the game with X and Y both 0.
void Expect_Game_Holds_The_Editors_World(unsigned seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  const Types::Party_Start_Record& start = Types::Party_Start;
  EXPECT_EQ(Party.Level, start.Level);
  EXPECT_EQ(Party.X, start.X);
  EXPECT_EQ(Party.Y, start.Y);
  EXPECT_EQ(Party.Facing, start.Direction);

  // Counts every differing side before asserting, so one run reports them all.
  int wall_mismatches = 0;
  for (int level = 1; level <= 5; ++level)
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y)
        for (int side = 1; side <= 4; ++side)
          if (!Same_Code(::Level_Map[level][x][y][side], Variables::Level_Map[level][x][y][side])) {
            ++wall_mismatches;
            ADD_FAILURE() << "level " << level << " cell " << x << "," << y << " side " << side;
          }
  ASSERT_EQ(wall_mismatches, 0);

  // Counts occupied slots so a session that placed nothing cannot pass unnoticed.
  int objects = 0;
  for (int level = 1; level <= 50; ++level) {
    for (int slot = 1; slot <= 100; ++slot) {
      SCOPED_TRACE("level " + std::to_string(level) + " slot " + std::to_string(slot));
      const Types::Door& ed = Types::Doors[level][slot];
      const ::Door& gd = ::Doors[level][slot];
      if (Types::Slot_Free(ed)) {
        ASSERT_TRUE(gd.X == 0 && gd.Y == 0);
      } else {
        ++objects;
        ASSERT_EQ(gd.X, ed.X);
        ASSERT_EQ(gd.Y, ed.Y);
        ASSERT_EQ(gd.Door_Orientation, ed.Door_Orientation);
        ASSERT_EQ(gd.Door_Button, ed.Door_Button);
        ASSERT_EQ(gd.Door_State, ed.Door_Lock);
        ASSERT_EQ(gd.Door_Kind, ed.Door_Kind.Str());
      }
      const Types::Stair& es = Types::Stairs[level][slot];
      const ::Stair& gs = ::Stairs[level][slot];
      if (Types::Slot_Free(es)) {
        ASSERT_TRUE(gs.X == 0 && gs.Y == 0);
      } else {
        ++objects;
        ASSERT_EQ(gs.X, es.X);
        ASSERT_EQ(gs.Y, es.Y);
        ASSERT_EQ(gs.Facing, es.Facing);
        ASSERT_EQ(gs.Destination_X, es.Destination_X);
        ASSERT_EQ(gs.Destination_Y, es.Destination_Y);
        ASSERT_EQ(gs.Destination_Level, es.Destination_Level);
        ASSERT_EQ(gs.Destination_Facing, es.Destination_Facing);
        ASSERT_EQ(gs.Stair_Type, es.Stair_Type);
      }
      const Types::Alcove& ea = Types::Alcoves[level][slot];
      const ::Alcove& ga = ::Alcoves[level][slot];
      if (Types::Slot_Free(ea)) {
        ASSERT_TRUE(ga.X == 0 && ga.Y == 0);
      } else {
        ++objects;
        ASSERT_EQ(ga.X, ea.X);
        ASSERT_EQ(ga.Y, ea.Y);
        ASSERT_EQ(ga.Facing, ea.Facing);
        for (int item = 0; item < 5; ++item) ASSERT_EQ(ga.Items[item], ea.Items[item].Str());
      }
      const Types::Static_Decor& esd = Types::Static_Decors[level][slot];
      const ::Static_Decor& gsd = ::Static_Decors[level][slot];
      if (Types::Slot_Free(esd)) {
        ASSERT_TRUE(gsd.X == 0 && gsd.Y == 0);
      } else {
        ++objects;
        ASSERT_EQ(gsd.X, esd.X);
        ASSERT_EQ(gsd.Y, esd.Y);
        ASSERT_EQ(gsd.Decor_Code, esd.Decor_Code.Str());
      }
      const Types::Animated_Decor& ead = Types::Animated_Decors[level][slot];
      const ::Animated_Decor& gad = ::Animated_Decors[level][slot];
      if (Types::Slot_Free(ead)) {
        ASSERT_TRUE(gad.X == 0 && gad.Y == 0);
      } else {
        ++objects;
        ASSERT_EQ(gad.X, ead.X);
        ASSERT_EQ(gad.Y, ead.Y);
        ASSERT_EQ(gad.Decor_Code, ead.Decor_Code.Str());
      }
    }
  }
  EXPECT_GT(objects, 0) << "the session placed nothing: the test proves little";

  // The warning names exactly the levels whose walls the game builds otherwise.
  std::vector<int> differing;
  // Levels 6 to 50 hold the game's own walls after the read, so every level there whose editor
  // walls differ, and no other, must appear in Levels_With_Unsaved_Walls, in ascending order.
  for (int level = 6; level <= 50; ++level) {
    bool differs = false;
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y)
        for (int side = 1; side <= 4; ++side)
          if (!Same_Code(::Level_Map[level][x][y][side], Variables::Level_Map[level][x][y][side])) differs = true;
    if (differs) differing.push_back(level);
  }
  EXPECT_EQ(Adventure_File::Levels_With_Unsaved_Walls(), differing);
}

TEST(AdventureRoundTrip, RandomSessionsArriveWhole) {
  int moved_starts = 0;
  // Every third seed runs 3000 events and the rest 600, and Start_Model resets the editor between
  // seeds; the folder is made before the game reads and lives until the comparison ends.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    editor_test::Start_Model();
    Author(seed).Session(seed % 3 == 0 ? 3000 : 600);
    // Counts the seeds that moved the party start off the default {1, 1, 1, 1}, so the properties
    // path is shown to be exercised.
    if (!(Types::Party_Start == Types::Party_Start_Record{1, 1, 1, 1})) ++moved_starts;
    const Adventure_File::Write_Result written = Adventure_File::Write_Adventure_File();
    ASSERT_TRUE(written.Written) << written.Refused.Message;
    core_test::Temp_Folder folder;
    Game_Reads(written.Bytes);
    Expect_Game_Holds_The_Editors_World(seed);
    // A failed ASSERT only leaves the helper, so the loop stops here instead of stacking failures
    // from later seeds.
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(moved_starts, 12) << "the sessions hardly moved the party's start";
}

// The untouched editor gives the game exactly its own defaults.
TEST(AdventureRoundTrip, EmptyAdventure) {
  editor_test::Start_Model();
  const Adventure_File::Write_Result written = Adventure_File::Write_Adventure_File();
  ASSERT_TRUE(written.Written);
  core_test::Temp_Folder folder;
  Game_Reads(written.Bytes);
  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Party.X, 1);
  EXPECT_EQ(Party.Y, 1);
  EXPECT_EQ(Party.Facing, 1);
  // Side 1 of every cell on all 50 levels must match, and an untouched editor must warn of no
  // level.
  for (int level = 1; level <= 50; ++level)
    for (int x = 0; x <= 31; ++x)
      for (int y = 0; y <= 31; ++y)
        ASSERT_TRUE(Same_Code(::Level_Map[level][x][y][1], Variables::Level_Map[level][x][y][1]));
  EXPECT_TRUE(Adventure_File::Levels_With_Unsaved_Walls().empty());
}

}  // namespace

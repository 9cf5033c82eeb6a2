// The demo adventure: its text has the editor's form, the game's own reader
// takes it into the tables, and those tables hold what the demo promises; the
// install rule never overwrites someone's own adventure.
#include "demo_adventure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <queue>
#include <set>
#include <stdexcept>
#include <tuple>

#include "adventure_text.h"
#include "core/adventure_reader.h"
#include "core/core_fixtures.h"
#include "core/world_state.h"
#include "demo_install.h"

namespace fs = std::filesystem;

namespace {

std::string Demo_Text() { return demo::Adventure_Text(demo::Build_Demo_Adventure()); }

// The game's start-up on the demo: defaults, the reader, the fixed pedestals.
class Demo_In_Game : public ::testing::Test {
 protected:
  void SetUp() override {
    core_test::Fresh_World();
    demo::Write_If_Changed(folder.Path / "Adventure.txt", Demo_Text());
    Skip_Party_Section = 0;
    Load_Adventure();
    Place_Fixed_Decors();
  }
  core_test::Temp_Folder folder;
};

template <typename Record, typename Test>
std::vector<std::pair<int, const Record*>> Records(Record (&table)[Level_Count][Slot_Count],
                                                   Test test) {
  std::vector<std::pair<int, const Record*>> found;
  for (int level = 1; level <= 5; ++level)
    for (int slot = 1; slot <= Objects_Per_Level; ++slot)
      if (table[level][slot].X != 0 && test(table[level][slot]))
        found.push_back({level, &table[level][slot]});
  return found;
}
const auto Any = [](const auto&) { return true; };

int Step_X(int facing) { return facing == West ? -1 : facing == East ? 1 : 0; }
int Step_Y(int facing) { return facing == North ? -1 : facing == South ? 1 : 0; }

TEST(Demo_Adventure, TextHasTheEditorsFormAndSize) {
  const demo::Adventure adventure = demo::Build_Demo_Adventure();
  const std::string text = demo::Adventure_Text(adventure);
  // The empty adventure is 41,532 bytes; each record adds its width and CR LF.
  const std::size_t expected =
      41'532 + 25 * adventure.Doors.size() +
      32 * (adventure.Stairs.size() + adventure.Alcoves.size()) +
      17 * (adventure.Static_Decors.size() + adventure.Animated_Decors.size());
  EXPECT_EQ(text.size(), expected);
  EXPECT_TRUE(text.ends_with("[END_ANIMATED_DECORS]\r\n\r\n"));
  const std::size_t party_end = text.find("[LEVELS]");
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n')
      ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare LF at byte " << at;
    else if (c == '\r')
      ASSERT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << "bare CR at " << at;
    // The only blanks are in the party keys ("Start Level:", "Position X:"),
    // which the game does not read.
    else
      ASSERT_TRUE((c > ' ' && c < 127 && c != '"' && c != '\'') || (c == ' ' && at < party_end))
          << "byte " << at;
  }
}

TEST(Demo_Adventure, CommittedCopyIsTheGeneratorsOutput) {
  // The copy in docs is what a reader of the repository opens; refresh it with
  // build/bin/grvk_demogen docs/demo/Adventure.txt
  EXPECT_TRUE(demo::Read_Whole_File(fs::path(GRVK_SOURCE_DIR) / "docs/demo/Adventure.txt") ==
              Demo_Text())
      << "docs/demo/Adventure.txt is out of date";
}

TEST(Demo_Adventure, TheBuildInstalledItIntoTheGamesFolder) {
  const std::string installed = demo::Read_Whole_File(fs::path(GRVK_RUN_DIR) / "Adventure.txt");
  if (installed != Demo_Text())
    GTEST_SKIP() << "build/run holds another adventure, kept by the build";
  SUCCEED();
}

TEST_F(Demo_In_Game, PartyStartsInTheCastleHall) {
  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Party.X, 5);
  EXPECT_EQ(Party.Y, 28);
  EXPECT_EQ(Party.Facing, North);
  EXPECT_EQ(Current_Wallset, "02");
}

TEST_F(Demo_In_Game, EveryAlcoveItemAndNoSword) {
  std::set<std::string> items;
  for (const auto& [level, alcove] : Records(Alcoves, Any))
    for (const std::string& item : alcove->Items) {
      EXPECT_TRUE(item == "00" || (item >= "02" && item <= "06")) << item;
      items.insert(item);
    }
  EXPECT_EQ(items, (std::set<std::string>{"00", "02", "03", "04", "05", "06"}));
  // The alcove by the first crossing holds more than one thing to take.
  const Alcove& first = Alcoves[1][1];
  EXPECT_EQ(std::tie(first.X, first.Y, first.Facing), std::make_tuple(1, 14, std::int8_t{West}));
  EXPECT_EQ(first.Items[0], "02");
  EXPECT_EQ(first.Items[1], "03");
}

TEST_F(Demo_In_Game, BothWallSetsAndEveryWallKind) {
  std::set<std::string> sets;
  std::set<std::pair<std::string, std::string>> kinds;  // (set, code)
  for (int level = 1; level <= 5; ++level) {
    sets.insert(Level_Set[level].Str());
    for (int x = 0; x < Map_Size; ++x)
      for (int y = 0; y < Map_Size; ++y)
        for (int side = 1; side <= 4; ++side)
          kinds.insert({Level_Set[level].Str(), Level_Map[level][x][y][side].Str()});
  }
  EXPECT_EQ(sets, (std::set<std::string>{"02", "03"}));
  for (const char* code : {"00", "01", "03", "04", "05", "06"})
    EXPECT_TRUE(kinds.count({"02", code})) << "castle " << code;
  EXPECT_TRUE(kinds.count({"03", "03"})) << "a drain in the dungeon";
}

TEST_F(Demo_In_Game, DoorsOfEveryKindStandAcrossTheirPassage) {
  bool plain = false, no_button = false, locked = false, second_picture = false;
  for (const auto& [level, door] : Records(Doors, Any)) {
    plain |= door->Door_Button == 1 && door->Door_State == 1;
    no_button |= door->Door_Button == 0;
    locked |= door->Door_State == 5;
    second_picture |= door->Door_Kind == "02";
    // Seen face-on from the passage it closes: walls on both sides of it,
    // floor in front and behind.
    const int along = door->Door_Orientation == 1 ? North : West;
    const int across = door->Door_Orientation == 1 ? East : South;
    for (int sign : {-1, 1}) {
      const std::string beside =
          Level_Map[level][door->X + sign * Step_X(across)][door->Y + sign * Step_Y(across)][across]
              .Str();
      EXPECT_TRUE(beside != "00" && beside != "05") << "door on level " << level << ": " << beside;
      EXPECT_EQ(
          Level_Map[level][door->X + sign * Step_X(along)][door->Y + sign * Step_Y(along)][along]
              .Str(),
          "00");
    }
    for (int side = 1; side <= 4; ++side)
      EXPECT_EQ(Level_Map[level][door->X][door->Y][side].Str(), "00");
  }
  EXPECT_TRUE(plain && no_button && locked && second_picture);
}

TEST_F(Demo_In_Game, StairsLinkBothWaysUpAndDown) {
  std::set<int> types;
  for (const auto& [level, stair] : Records(Stairs, Any)) {
    types.insert(stair->Stair_Type);
    // Arrival: in front of a stair on the other level that leads back here,
    // turned away from it.
    const int to = stair->Destination_Level;
    const Stair* back = nullptr;
    for (int slot = 1; slot <= Objects_Per_Level; ++slot) {
      const Stair& s = Stairs[to][slot];
      if (s.X != 0 && s.X - Step_X(s.Facing) == stair->Destination_X &&
          s.Y - Step_Y(s.Facing) == stair->Destination_Y)
        back = &s;
    }
    ASSERT_NE(back, nullptr) << "level " << level << " stair at " << int{stair->X} << ","
                             << int{stair->Y};
    EXPECT_EQ(back->Destination_Level, level);
    EXPECT_EQ(back->Destination_X, stair->X - Step_X(stair->Facing));
    EXPECT_EQ(back->Destination_Y, stair->Y - Step_Y(stair->Facing));
    EXPECT_EQ(stair->Destination_Facing, back->Facing == North   ? South
                                         : back->Facing == South ? North
                                         : back->Facing == West  ? East
                                                                 : West);
    EXPECT_EQ(back->Stair_Type, 3 - stair->Stair_Type) << "up one way, down the other";
  }
  EXPECT_EQ(types, (std::set<int>{1, 2}));
}

TEST_F(Demo_In_Game, StatuesAndPedestalsWithTheGamesOwnInPlace) {
  EXPECT_FALSE(
      Records(Static_Decors, [](const Static_Decor& d) { return d.Decor_Code == "01"; }).empty());
  EXPECT_GE(
      Records(Animated_Decors, [](const Animated_Decor& d) { return d.Decor_Code == "01"; }).size(),
      8u);
  // The file lists the game's four pedestals of level 2 where the game puts them,
  // so a reload (F12) moves nothing.
  const auto before = Animated_Decors[2];
  Load_Adventure();
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(Animated_Decors[2][slot].X, before[slot].X);
    EXPECT_EQ(Animated_Decors[2][slot].Y, before[slot].Y);
  }
}

// Walking by the game's rules, with every door that has a button and no lock
// opened and every hidden button pressed: every level, alcove and stair is reached.
TEST_F(Demo_In_Game, EverythingIsReachableFromTheStart) {
  using Cell = std::tuple<int, int, int>;
  std::set<Cell> seen{{Party.Level, Party.X, Party.Y}};
  std::queue<Cell> open;
  open.push(*seen.begin());
  const auto blocked_by_object = [](int level, int x, int y) {
    for (int slot = 1; slot <= Objects_Per_Level; ++slot) {
      if ((Static_Decors[level][slot].X == x && Static_Decors[level][slot].Y == y) ||
          (Animated_Decors[level][slot].X == x && Animated_Decors[level][slot].Y == y))
        return true;
      const Door& door = Doors[level][slot];
      if (door.X == x && door.Y == y && !(door.Door_Button == 1 && door.Door_State == 1))
        return true;
    }
    return false;
  };
  while (!open.empty()) {
    const auto [level, x, y] = open.front();
    open.pop();
    for (int d = North; d <= East; ++d) {
      const int tx = x + Step_X(d), ty = y + Step_Y(d);
      Cell next{level, tx, ty};
      const Stair* taken = nullptr;
      for (int slot = 1; slot <= Objects_Per_Level; ++slot)
        if (Stairs[level][slot].X == tx && Stairs[level][slot].Y == ty &&
            Stairs[level][slot].Facing == d)
          taken = &Stairs[level][slot];
      if (taken) {
        next = {taken->Destination_Level, taken->Destination_X, taken->Destination_Y};
      } else {
        const std::string face = Level_Map[level][tx][ty][d].Str();
        if (!(face == "00" || face == "05" || face == "04") || blocked_by_object(level, tx, ty))
          continue;
      }
      if (seen.insert(next).second) open.push(next);
    }
  }
  std::set<int> levels;
  for (const auto& cell : seen) levels.insert(std::get<0>(cell));
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
  for (const auto& [level, alcove] : Records(Alcoves, Any))
    EXPECT_TRUE(
        seen.count({level, alcove->X - Step_X(alcove->Facing), alcove->Y - Step_Y(alcove->Facing)}))
        << "alcove on level " << level << " at " << alcove->X << "," << alcove->Y;
  for (const auto& [level, stair] : Records(Stairs, Any))
    EXPECT_TRUE(
        seen.count({level, stair->X - Step_X(stair->Facing), stair->Y - Step_Y(stair->Facing)}))
        << "stair on level " << level << " at " << int{stair->X} << "," << int{stair->Y};
}

TEST(Demo_Drawing, MistakesAreNamedByCell) {
  auto levels = demo::Demo_Levels();
  const auto fails = [](const std::array<demo::Level_Drawing, demo::Level_Total>& broken,
                        const char* why) {
    try {
      demo::Build_Adventure(broken);
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
      return;
    }
    ADD_FAILURE() << "no error for: " << why;
  };
  auto broken = levels;
  broken[0].Rows[0] = "##########.#####################";  // floor on the outer ring
  fails(broken, "outer ring");
  broken = levels;
  broken[0].Rows[20] = "####.D.#########################";  // a door with no walls beside it
  fails(broken, "door needs walls");
  broken = levels;
  broken[0].Alcove_Items[0] = {"01", "00", "00", "00", "00"};
  fails(broken, "alcove items");
  broken = levels;
  broken[1].Rows[18] =
      "#.........######################";  // the game's pedestal at (6,18) left out
  fails(broken, "flame pedestal");
  broken = levels;
  broken[4].Rows[24] = "################################";  // stair 4 without its partner
  fails(broken, "partner");
}

TEST(Demo_Install, KeepsAnAdventureOfSomeonesOwn) {
  core_test::Temp_Folder folder;
  const fs::path copy = folder.Path / "demo" / "Adventure.txt";
  const fs::path game = folder.Path / "run" / "Adventure.txt";
  fs::create_directories(game.parent_path());
  using demo::Install_Result;
  // Missing, then as the game leaves it when it started without one (empty).
  EXPECT_EQ(demo::Install_Demo("demo 1", copy, game), Install_Result::Installed);
  EXPECT_EQ(demo::Read_Whole_File(game), "demo 1");
  EXPECT_EQ(demo::Install_Demo("demo 1", copy, game), Install_Result::Unchanged);
  demo::Write_If_Changed(game, "");
  EXPECT_EQ(demo::Install_Demo("demo 1", copy, game), Install_Result::Installed);
  // A newer demo replaces the older one.
  EXPECT_EQ(demo::Install_Demo("demo 2", copy, game), Install_Result::Installed);
  EXPECT_EQ(demo::Read_Whole_File(game), "demo 2");
  // An adventure placed there by hand is kept, through later demos too.
  demo::Write_If_Changed(game, "my own");
  EXPECT_EQ(demo::Install_Demo("demo 3", copy, game), Install_Result::Kept_Own_Adventure);
  EXPECT_EQ(demo::Install_Demo("demo 4", copy, game), Install_Result::Kept_Own_Adventure);
  EXPECT_EQ(demo::Read_Whole_File(game), "my own");
  EXPECT_EQ(demo::Read_Whole_File(copy), "demo 4");
}

}  // namespace

// Stair and alcove cells walled in every frame, and the stairs transition from
// the step forward onto a stair to the arrival 4,400 ms later.
#include "core/stairs_and_stamping.h"

#include <vector>

#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/party_movement.h"
#include "core/world_state.h"
#include "play_fixtures.h"

namespace {

using namespace core_test;

class Stamping_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Quiet_Headless();
    Fresh_World();
    Party.Level = 3;
  }
  static std::string Sides(int level, int x, int y) {
    std::string sides;
    for (int side = 1; side <= 4; ++side) sides += Level_Map[level][x][y][side].Str() + (side < 4 ? " " : "");
    return sides;
  }
  // The whole wall map, every level 0..50, to compare before and after.
  static std::vector<char> Bytes_Of(const decltype(Level_Map)& map) {
    const char* first = reinterpret_cast<const char*>(&map);
    return {first, first + sizeof map};
  }
  static void Stamp() {
    Stamp_Stairs();
    Stamp_Alcoves();
  }
};

TEST_F(Stamping_Test, TheFacedSideReads99AndTheOthersAPlainWall) {
  const char* expected[5] = {"", "99 01 01 01", "01 99 01 01", "01 01 99 01", "01 01 01 99"};
  for (int facing = 1; facing <= 4; ++facing) {
    Stairs[3][facing] = {static_cast<std::int8_t>(facing), 5, static_cast<std::int8_t>(facing), 1, 1, 1, 1, 1};
    Alcoves[3][facing + 10] = {facing, 8, static_cast<std::int8_t>(facing), {}};
  }
  Stamp();
  for (int facing = 1; facing <= 4; ++facing) {
    SCOPED_TRACE(facing);
    EXPECT_EQ(Sides(3, facing, 5), expected[facing]) << "stair";
    EXPECT_EQ(Sides(3, facing, 8), expected[facing]) << "alcove";
  }
  EXPECT_EQ(Sides(3, 7, 7), "00 00 00 00");
  EXPECT_EQ(Sides(3, 0, 0), "01 01 01 01") << "free slots stamp nothing";
}

// On a shared cell the alcove's stamp stands; of two of a kind the later slot's.
TEST_F(Stamping_Test, TheAlcoveWinsAndTheLaterSlotWins) {
  Stairs[3][1] = {6, 6, North, 1, 1, 1, 1, 1};
  Alcoves[3][50] = {6, 6, East, {}};
  Stairs[3][2] = {9, 9, North, 1, 1, 1, 1, 2};
  Stairs[3][3] = {9, 9, West, 1, 1, 1, 1, 2};
  Stamp();
  EXPECT_EQ(Sides(3, 6, 6), "01 01 01 99");
  EXPECT_EQ(Sides(3, 9, 9), "01 01 99 01");
}

TEST_F(Stamping_Test, OnlyThePartysLevelAndOnlyCellsOnTheMap) {
  Stairs[4][1] = {6, 6, North, 1, 1, 1, 1, 1};
  Stairs[3][1] = {-1, 6, North, 1, 1, 1, 1, 1};
  Stairs[3][2] = {6, 5, 5, 1, 1, 1, 1, 1};  // a facing that is none of the four
  Alcoves[3][1] = {40, 6, South, {}};
  Alcoves[3][2] = {6, -300, South, {}};
  // The whole map, taken first: an off-map record written anyway would land in
  // some other cell or level, which only a whole comparison sees.
  const std::vector<char> map = Bytes_Of(Level_Map);
  Stamp();
  EXPECT_TRUE(Bytes_Of(Level_Map) == map) << "none of these records may stamp";
  EXPECT_EQ(Sides(4, 6, 6), "00 00 00 00");
  EXPECT_EQ(Sides(3, 6, 5), "00 00 00 00");
  // Level 0's rows hold records too, so a stamp there would show.
  Stairs[0][1] = {6, 6, North, 1, 1, 1, 1, 1};
  Alcoves[0][1] = {7, 7, South, {}};
  for (int level : {0, 51, -1}) {
    Party.Level = static_cast<std::int8_t>(level);
    Stamp();
    Stairs_Transition();
    EXPECT_TRUE(Bytes_Of(Level_Map) == map) << "level " << level;
  }
  EXPECT_EQ(Sides(0, 6, 6), "   ") << "level 0 stays empty";
}

// A stair taken forwards, the arrival in the first frame 4,400 ms later on the
// destination cell, level and facing, through the real frame.
class Stairs_Test : public Playing_Game {
 protected:
  void SetUp() override {
    Playing_Game::SetUp();
    Place_Party(1, 10, 10, North);
    // Up to level 2 (the dungeon set) at (4, 20) facing East; its stamp waits for the frame.
    Stairs[1][7] = {10, 9, North, East, 2, 4, 20, 1};
    Frame();
  }
  static void Hold(int key) {
    headless_set_key(key, true);
    Frame();  // polled at its end
  }
  static void Release(int key) {
    headless_set_key(key, false);
    Frame();
  }
};

TEST_F(Stairs_Test, TakenForwardsArrivingLaterOnTheDestination) {
  Hold(Key_Keypad8);
  Frame();  // acts
  const std::uint32_t taken = ticks_ms();
  EXPECT_EQ(Stairs_Transition_Active, 1);
  EXPECT_EQ(static_cast<std::uint32_t>(Stairs_Transition_Start), taken);
  EXPECT_EQ(Message_Log.Lines[0], "") << "posted, not yet in the log";
  EXPECT_EQ(Message_Log.New_Message, "Going UP...");
  EXPECT_EQ(Sounds(), (std::vector<Played>{{10, 100, 0}}));
  EXPECT_EQ(std::make_tuple(Party.X, Party.Y, Party.Level), std::make_tuple(10, 10, 1));
  Release(Key_Keypad8);

  // Keys wait; pad clicks are performed after the arrival.
  Hold(Key_Keypad7);
  Release(Key_Keypad7);
  Pad_Request[0] = 1;
  Compass.Frame = 7;  // already shows East: no turning after the arrival
  headless_set_clock(taken + 4'399 - 13);
  Frame();
  EXPECT_EQ(Stairs_Transition_Active, 1);
  EXPECT_EQ(Party.Facing, North);
  EXPECT_EQ(Pad_Request[0], 1);
  Frame(1);
  EXPECT_EQ(Stairs_Transition_Active, 0);
  EXPECT_EQ(std::make_tuple(Party.Level, Party.Facing), std::make_tuple(2, East));
  EXPECT_EQ(Current_Wallset, "03");
  EXPECT_EQ(Compass.Spin, 0);
  EXPECT_EQ(std::make_tuple(Party.X, Party.Y), std::make_tuple(5, 20)) << "the waiting step, east";
  EXPECT_EQ(Pad_Request[0], 0);
}

TEST_F(Stairs_Test, OtherCommandsOntoAStairAreRefused) {
  const struct {
    int facing, key;
    std::int8_t type;
    const char* message;
  } cases[] = {
      {South, Key_Keypad2, 1, "You are entering stairs forwards only."},
      {East, Key_Keypad4, 2, "You are entering stairs forwards only."},
      {West, Key_Keypad6, 1, "You are entering stairs forwards only."},
      {South, Key_Keypad8, 1, "You can't go that way."},  // onto it against its facing: the stamp
      {North, Key_Keypad8, 3, "You can't go that way."},  // no type: the stamped "99"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Party.X = 10;
    Party.Y = c.facing == South && c.key == Key_Keypad8 ? 8 : 10;
    Party.Facing = static_cast<std::int8_t>(c.facing);
    Stairs[1][7].Stair_Type = c.type;
    Frame();
    Sounds();
    Hold(c.key);
    Frame();
    Release(c.key);
    EXPECT_EQ(Stairs_Transition_Active, 0);
    EXPECT_EQ(Party.Y, c.facing == South && c.key == Key_Keypad8 ? 8 : 10);
    EXPECT_EQ(Message_Log.Lines[0], c.message);
    EXPECT_EQ(Sounds(), (std::vector<Played>{{3, 100, 0}}));
  }
}

// Arrival copies the destination as it is, except a level or a facing that the
// party could not stand on or look in; the compass turns one way or the other.
TEST_F(Stairs_Test, ArrivalKeepsALevelOrFacingOutsideThePlayableRange) {
  const struct {
    int level, facing;
    int expected_level, expected_facing;
    const char* wallset;
  } cases[] = {
      {45, West, 45, West, "02"},
      {2, East, 2, East, "03"},
      {0, South, 1, South, "02"},
      {51, South, 1, South, "02"},
      {3, 0, 3, North, "02"},
      {3, 5, 3, North, "02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.facing);
    Party.Level = 1;
    Party.Facing = North;
    Compass.Frame = 2;
    Party.Destination_X = 40;
    Party.Destination_Y = -2;
    Party.Destination_Level = static_cast<std::int8_t>(c.level);
    Party.Destination_Facing = static_cast<std::int8_t>(c.facing);
    Stairs_Transition_Active = 1;
    Stairs_Transition_Start = static_cast<std::int32_t>(ticks_ms() - 4'400);
    Stairs_Transition();
    EXPECT_EQ(std::make_tuple(Party.Level, Party.Facing), std::make_tuple(c.expected_level, c.expected_facing));
    EXPECT_EQ(Current_Wallset, c.wallset);
    EXPECT_TRUE(Compass.Spin == 1 || Compass.Spin == 2);
    Frame();
    EXPECT_EQ(std::make_tuple(Party.X, Party.Y), std::make_tuple(30, 1)) << "brought onto the floor";
  }
}

// A party that already stands outside the levels arrives without reading a wall
// set for its level: the set it had stays.
TEST_F(Stairs_Test, ArrivalOffTheLevelsKeepsTheWallSet) {
  for (int level : {-1, 0, 51, 127}) {
    SCOPED_TRACE(level);
    Party.Level = static_cast<std::int8_t>(level);
    Current_Wallset = "02";
    Party.Destination_Level = static_cast<std::int8_t>(level);
    Party.Destination_Facing = East;
    Stairs_Transition_Active = 1;
    Stairs_Transition_Start = static_cast<std::int32_t>(ticks_ms() - 4'400);
    Stairs_Transition();
    EXPECT_EQ(Stairs_Transition_Active, 0);
    EXPECT_EQ(Party.Level, level);
    EXPECT_EQ(Current_Wallset, "02");
  }
}

}  // namespace

// Door sound geometry, the door state machine's timed steps with their sounds,
// and the animated decorations' frames.
#include "core/doors_and_decors.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/world_state.h"
#include "play_fixtures.h"

namespace {

using namespace core_test;

auto Fields(const Door& d) {
  return std::tie(d.X, d.Y, d.Step_Tick, d.Door_Frame, d.Step_Due, d.Door_State, d.Door_Button, d.Door_Kind,
                  d.Door_Orientation, d.Sound_Volume, d.Sound_Pan, d.Offset_X, d.Offset_Y, d.Sound_Channel);
}
auto Fields(const Door_Blocker& b) { return std::tie(b.X, b.Y); }
auto Fields(const Animated_Decor& d) { return std::tie(d.X, d.Y, d.Decor_Code, d.Frame, d.Frame_Tick, d.Frame_Due); }

// A whole table, every level 0..50 and slot 0..100, to compare before and after.
template <typename Record>
std::vector<Record> Copy_Of(const Record (&table)[Level_Count][Slot_Count]) {
  return {&table[0][0], &table[0][0] + Level_Count * Slot_Count};
}

template <typename Record>
bool Unchanged(const Record (&table)[Level_Count][Slot_Count], const std::vector<Record>& copy) {
  return std::equal(copy.begin(), copy.end(), &table[0][0],
                    [](const Record& a, const Record& b) { return Fields(a) == Fields(b); });
}

class Doors_Test : public Playing_Game {
 protected:
  void SetUp() override {
    Playing_Game::SetUp();
    Place_Party(1, 10, 10, North);
  }
  static Door& Place_Door(int slot, int x, int y, int state, int frame) {
    Door& door = Doors[1][slot];
    door.X = static_cast<std::int8_t>(x);
    door.Y = static_cast<std::int8_t>(y);
    door.Door_State = static_cast<std::int8_t>(state);
    door.Door_Frame = static_cast<std::int8_t>(frame);
    return door;
  }
  static std::pair<int, int> State_Frame(const Door& door) { return {door.Door_State, door.Door_Frame}; }
  static std::pair<int, int> Frames(const Door& a, const Door& b) { return {a.Door_Frame, b.Door_Frame}; }
  // One frame's door steps, the clock moved on by ms first.
  static void Step(std::uint32_t ms) {
    headless_advance_clock(ms);
    Door_Sound_Geometry();
    Animate_Doors();
  }
};

TEST_F(Doors_Test, VolumeAndPanByPositionAndFacing) {
  const struct {
    const char* name;
    int facing, x, y;
    int volume, pan;
  } cases[] = {
      {"own cell", North, 10, 10, 96, 0},
      {"two ahead, one left", North, 9, 8, 32, -25},
      {"one to the east", North, 11, 10, 64, 25},
      {"three behind, three right, facing south", South, 7, 13, 16, 75},
      {"one north, facing west", West, 10, 9, 64, 25},
      {"one north, facing east", East, 10, 9, 64, -25},
      {"four west, facing south", South, 6, 10, 8, 95},
      {"five south, facing west", West, 10, 15, 4, -95},
      {"six away", North, 10, 4, 0, 0},
      {"far right", North, 30, 10, 0, 95},
      {"no valid facing", 0, 13, 10, 16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Party.Facing = static_cast<std::int8_t>(c.facing);
    Door& door = Place_Door(7, c.x, c.y, 1, 0);
    Door_Sound_Geometry();
    EXPECT_EQ(door.Offset_X, c.x - 10);
    EXPECT_EQ(door.Offset_Y, c.y - 10);
    EXPECT_EQ(door.Sound_Volume, c.volume);
    EXPECT_EQ(door.Sound_Pan, c.pan);
  }
}

// Offsets beyond a byte are worked out whole and stored at the byte's ends; a
// level outside 1..50 touches nothing.
TEST_F(Doors_Test, GeometryStaysInsideItsFieldsAndTables) {
  Party.X = -100;
  Door& door = Place_Door(1, 100, 10, 1, 0);
  Door_Sound_Geometry();
  EXPECT_EQ(door.Offset_X, 127);
  EXPECT_EQ(door.Sound_Volume, 0);
  EXPECT_EQ(door.Sound_Pan, 95);
  const std::vector<Door> doors = Copy_Of(Doors);
  const std::vector<Door_Blocker> blockers = Copy_Of(Door_Blockers);
  const std::vector<Animated_Decor> decors = Copy_Of(Animated_Decors);
  for (int level : {0, 51, -3, 127}) {
    Party.Level = static_cast<std::int8_t>(level);
    Door_Sound_Geometry();
    Animate_Doors();
    Animate_Decors();
    EXPECT_TRUE(Unchanged(Doors, doors)) << "level " << level;
    EXPECT_TRUE(Unchanged(Door_Blockers, blockers)) << "level " << level;
    EXPECT_TRUE(Unchanged(Animated_Decors, decors)) << "level " << level;
  }
}

// A press (as the door's button sets it) on a door that stood idle: the first
// step in the next frame, then one every 400 ms, with sound, volume and pan.
TEST_F(Doors_Test, OpeningClosingAndTurningBack) {
  const struct {
    const char* name;
    int state, frame;  // as the press leaves the door
    std::vector<int> frames;
    std::vector<int> sounds;  // 0 for a silent step
    int final_state;
  } cases[] = {
      {"opening a closed door", 3, 0, {1, 2, 3, 4, 5}, {0, 6, 6, 6, 6}, 2},
      {"closing an open door", 4, 6, {5, 4, 3, 2, 1}, {0, 7, 7, 7, 8}, 1},
      {"opening a door caught closing at 3", 3, 3, {4, 5}, {6, 6}, 2},
      {"closing a door caught opening at 2", 4, 2, {1}, {8}, 1},
      {"an opening door past its end stops open", 3, 9, {5}, {0}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Door& door = Place_Door(3, 9, 8, 1, 1);  // two ahead, one left: volume 32, pan -25
    Step(1000);                              // idle: due, and waiting
    door.Door_State = static_cast<std::int8_t>(c.state);
    door.Door_Frame = static_cast<std::int8_t>(c.frame);
    Sounds();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      if (i > 0) {
        Step(i == 1 ? 386 : 399);
        EXPECT_EQ(door.Door_Frame, c.frames[i - 1]) << "no step before 400 ms, step " << i;
      }
      Step(i == 0 ? 13 : 1);
      EXPECT_EQ(door.Door_Frame, c.frames[i]) << "step " << i;
      const std::vector<Played> expected =
          c.sounds[i] ? std::vector<Played>{{c.sounds[i], 32, -25}} : std::vector<Played>{};
      EXPECT_EQ(Sounds(), expected) << "step " << i;
    }
    EXPECT_EQ(door.Door_State, c.final_state);
    Step(2000);
    EXPECT_EQ(door.Door_Frame, c.frames.back()) << "a door at rest stays";
  }
}

TEST_F(Doors_Test, LockedAndUnknownStatesNeverMove) {
  for (int state : {1, 2, 5, 0, -1, 6}) {
    SCOPED_TRACE(state);
    Door& door = Place_Door(1, 12, 12, state, 3);
    for (int i = 0; i < 5; ++i) Step(400);
    EXPECT_EQ(door.Door_Frame, 3);
    EXPECT_EQ(door.Door_State, state);
  }
  EXPECT_TRUE(Sounds().empty());
}

// One door steps per call, the lower slot first; the other in a later frame.
TEST_F(Doors_Test, TwoMovingDoorsStepInTurn) {
  Door& low = Place_Door(2, 5, 5, 3, 0);
  Door& high = Place_Door(9, 6, 6, 3, 0);
  Step(13);
  EXPECT_EQ(Frames(low, high), std::make_pair(1, 0));
  Step(13);
  EXPECT_EQ(Frames(low, high), std::make_pair(1, 1));
}

// A closing door with a blocker on its cell goes back up: at frames 2..4 only,
// and the step still due makes the next call an opening step.
TEST_F(Doors_Test, BlockerKeepsAClosingDoorOpen) {
  Door& door = Place_Door(4, 12, 9, 4, 4);
  Door_Blockers[1][60] = {12, 9};
  Step(13);
  EXPECT_EQ(State_Frame(door), std::make_pair(3, 5));
  EXPECT_TRUE(Sounds().empty());
  Door& wide_open = Place_Door(4, 12, 9, 4, 6);
  Step(0);
  EXPECT_EQ(State_Frame(wide_open), std::make_pair(4, 5))
      << "at frame 6 the blocker does not count";
  Door& other = Place_Door(5, 13, 9, 4, 3);
  door.Door_State = 2;
  Step(400);
  EXPECT_EQ(other.Door_Frame, 2) << "a blocker on another cell does not count";
  Door_Blockers[1][60] = {0, 0};
}

// A play that gets no channel (no sound loaded) pans nothing; the door moves on.
TEST_F(Doors_Test, MissingSoundPlaysNothingAndTheDoorMovesOn) {
  Sound_Table[6] = nullptr;
  Door& door = Place_Door(1, 10, 10, 3, 1);
  Step(13);
  EXPECT_EQ(door.Door_Frame, 2);
  EXPECT_EQ(door.Sound_Channel, -1);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(Doors_Test, OnlyThePartysLevelMoves) {
  Doors[2][1] = Doors[1][1];
  Doors[2][1].X = 10;
  Doors[2][1].Y = 10;
  Doors[2][1].Door_State = 3;
  Step(400);
  Step(400);
  EXPECT_EQ(Doors[2][1].Door_Frame, 0);
  EXPECT_EQ(Doors[2][1].Sound_Volume, 0);
  EXPECT_EQ(Doors[2][1].Step_Tick, 0);
}

using Decors_Test = Doors_Test;

TEST_F(Decors_Test, FramesTurnEvery200MsInStepOnThePartysLevelOnly) {
  Animated_Decors[1][5] = {3, 3, "01", 1, 0, 0};
  Animated_Decors[1][6] = {4, 4, "01", 1, 0, 0};
  Animated_Decors[3][1] = {3, 3, "01", 1, 0, 0};
  std::vector<int> frames;
  Animate_Decors();  // due at once on the level's first frame
  frames.push_back(Animated_Decors[1][5].Frame);
  for (int i = 0; i < 9; ++i) {
    headless_advance_clock(199);
    Animate_Decors();
    EXPECT_EQ(Animated_Decors[1][5].Frame, frames.back()) << "not before 200 ms";
    headless_advance_clock(1);
    Animate_Decors();
    frames.push_back(Animated_Decors[1][5].Frame);
    EXPECT_EQ(Animated_Decors[1][6].Frame, Animated_Decors[1][5].Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1, 2, 3}));
  EXPECT_EQ(Animated_Decors[3][1].Frame, 1);

  Animated_Decors[1][5].Frame = 100;
  Animate_Decors();
  EXPECT_EQ(Animated_Decors[1][5].Frame, 1) << "a frame beyond 8 comes back to 1";
}

}  // namespace

// Turns and steps from the keypad and the movement pad, the movement rules in
// their order with messages, colours and sounds, the press counter and F12.
#include "core/party_movement.h"

#include "core/adventure_reader.h"
#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/world_state.h"
#include "play_fixtures.h"

namespace {

using namespace core_test;

class Movement_Test : public Playing_Game {
 protected:
  void SetUp() override {
    Playing_Game::SetUp();
    Place(10, 10, North);
    Backdrop_Toggle = 1;
  }
  static void Place(int x, int y, int facing, int level = 1) { Place_Party(level, x, y, facing); }
  // The keys as the next Move_Party sees them, then Move_Party.
  static void Move(std::initializer_list<int> held) {
    for (int code : {Key_Keypad2, Key_Keypad4, Key_Keypad5, Key_Keypad6, Key_Keypad7, Key_Keypad8,
                     Key_Keypad9, Key_F12})
      headless_set_key(code, false);
    for (int code : held) headless_set_key(code, true);
    kbd_poll();
    Message_Log.New_Message.clear();
    Move_Party();
  }
  // A fresh press: a frame with nothing held, then the key.
  static void Press(int key) {
    Move({});
    Move({key});
  }
  static std::tuple<int, int, int> Where() { return {Party.X, Party.Y, Party.Facing}; }
  static Message_Colour Posted_Colour() { return Message_Log.Colours[0]; }
};

constexpr int Step_Keys[4] = {Key_Keypad8, Key_Keypad2, Key_Keypad4, Key_Keypad6};

TEST_F(Movement_Test, TurnsAndStepsFromEveryFacing) {
  const struct {
    int facing;
    int left, right;
    std::pair<int, int> forward, back, strafe_left, strafe_right;
  } cases[] = {
      {North, West, East, {10, 9}, {10, 11}, {9, 10}, {11, 10}},
      {South, East, West, {10, 11}, {10, 9}, {11, 10}, {9, 10}},
      {West, South, North, {9, 10}, {11, 10}, {10, 11}, {10, 9}},
      {East, North, South, {11, 10}, {9, 10}, {10, 9}, {10, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    for (const auto& [key, facing, spin] : {std::tuple{Key_Keypad7, c.left, 1}, std::tuple{Key_Keypad9, c.right, 2}}) {
      Place(10, 10, c.facing);
      Backdrop_Toggle = 1;
      Compass.Spin = 0;
      Press(key);
      EXPECT_EQ(Where(), std::make_tuple(10, 10, facing));
      EXPECT_EQ(Compass.Spin, spin);
      EXPECT_EQ(Backdrop_Toggle, 2);
      EXPECT_TRUE(Sounds().empty()) << "a turn is silent";
    }
    const std::pair<int, int> targets[4] = {c.forward, c.back, c.strafe_left, c.strafe_right};
    for (int kind = 0; kind < 4; ++kind) {
      SCOPED_TRACE(kind);
      Place(10, 10, c.facing);
      Backdrop_Toggle = 2;
      Press(Step_Keys[kind]);
      EXPECT_EQ(Where(), std::make_tuple(targets[kind].first, targets[kind].second, c.facing));
      EXPECT_EQ(Backdrop_Toggle, 3);
      EXPECT_EQ(Sounds(), (std::vector<Played>{{2, 100, 0}}));
    }
  }
  Place(10, 10, North);
  Backdrop_Toggle = 1;
  Press(Key_Keypad5);
  EXPECT_EQ(Where(), std::make_tuple(10, 11, North)) << "keypad 5 steps back too";
  EXPECT_EQ(Sounds(), (std::vector<Played>{{1, 100, 0}}));
  Backdrop_Toggle = 3;
  Press(Key_Keypad8);
  EXPECT_EQ(Where(), std::make_tuple(10, 10, North));
  EXPECT_TRUE(Sounds().empty()) << "no step sound above 2";
}

// What stands on the target cell is tested in order: animated decoration, static
// decoration, door not fully open, stair, face code; the first one decides.
TEST_F(Movement_Test, RefusalsInTheirOrderWithMessagesColoursAndSounds) {
  struct Scene {
    bool animated, statics, door, stair, wall;
  };
  const struct {
    const char* name;
    Scene scene;
    int key;
    const char* message;
    Message_Colour colour;
  } cases[] = {
      {"all", {true, true, true, true, true}, Key_Keypad2, "Obstacles blocks your way behinds you.", {250, 200, 50}},
      {"static on", {false, true, true, true, true}, Key_Keypad2, "Obstacles blocks your way behinds you.", {250, 200, 50}},
      {"door on", {false, false, true, true, true}, Key_Keypad2, "There is a closed door behind you.", {250, 200, 50}},
      {"stair on", {false, false, false, true, true}, Key_Keypad2, "You are entering stairs forwards only.", {250, 50, 50}},
      {"wall", {false, false, false, false, true}, Key_Keypad2, "You can't go that way.", {255, 255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Create_World_Tables();
    Init_New_Game();
    Init_World();
    Place(10, 10, North);
    // The cell behind the party, (10, 11), entered going south.
    if (c.scene.animated) Animated_Decors[1][40] = {10, 11, "01", 1, 0, 0};
    if (c.scene.statics) Static_Decors[1][41] = {10, 11, "01"};
    if (c.scene.door) {
      Doors[1][42].X = 10;
      Doors[1][42].Y = 11;
      Doors[1][42].Door_Frame = 1;
    }
    if (c.scene.stair) Stairs[1][43] = {10, 11, South, North, 2, 5, 5, 1};
    if (c.scene.wall) Level_Map[1][10][11][South] = "01";
    Sounds();
    Press(c.key);
    EXPECT_EQ(Where(), std::make_tuple(10, 10, North));
    EXPECT_EQ(Message_Log.New_Message, c.message);
    EXPECT_EQ(std::make_tuple(Posted_Colour().Red, Posted_Colour().Green, Posted_Colour().Blue),
              std::make_tuple(c.colour.Red, c.colour.Green, c.colour.Blue));
    EXPECT_EQ(Sounds(), (std::vector<Played>{{3, 100, 0}}));
    EXPECT_EQ(Backdrop_Toggle, 1) << "a refusal moves nothing";
    EXPECT_EQ(Stairs_Transition_Active, 0);
  }
}

// The strafe messages name the direction of travel, not the party's side.
TEST_F(Movement_Test, MessagesByCommandAndDirection) {
  const struct {
    int facing, key;
    const char* obstacle;
    const char* door;
  } cases[] = {
      {North, Key_Keypad8, "Obstacles blocks your way.", "The door is closed."},
      {East, Key_Keypad2, "Obstacles blocks your way behinds you.", "There is a closed door behind you."},
      {North, Key_Keypad4, "Obstacles blocks your way from the west.", "There is a closed door to the west."},
      {South, Key_Keypad4, "Obstacles blocks your way from the east.", "There is a closed door to the east."},
      {West, Key_Keypad6, "Obstacles blocks your way from the north.", "There is a closed door to the north."},
      {East, Key_Keypad6, "Obstacles blocks your way from the south.", "There is a closed door to the south."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.obstacle);
    for (const bool door : {false, true}) {
      Create_World_Tables();
      Init_New_Game();
      Init_World();
      Place(10, 10, c.facing);
      // One in every neighbour: only the one in the direction of travel is met.
      for (int d = 1; d <= 4; ++d) {
        const int x = 10 + (d == West ? -1 : d == East ? 1 : 0);
        const int y = 10 + (d == North ? -1 : d == South ? 1 : 0);
        if (door) {
          Doors[1][d].X = static_cast<std::int8_t>(x);
          Doors[1][d].Y = static_cast<std::int8_t>(y);
          Doors[1][d].Door_Frame = 6;
        } else {
          Static_Decors[1][d] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), "01"};
        }
      }
      Press(c.key);
      EXPECT_EQ(Message_Log.New_Message, door ? c.door : c.obstacle);
    }
  }
}

TEST_F(Movement_Test, FakeWallsAndOpenDoorsLetThePartyThrough) {
  const struct {
    const char* name;
    const char* face;
    int door_frame;  // -1 for no door
    bool passes;
  } cases[] = {
      {"open side", "00", -1, true},       {"fake wall", "05", -1, true},
      {"door at frame 5", "00", 5, true},  {"door at frame 6", "00", 6, false},
      {"door at frame 0", "00", 0, false}, {"secret button", "04", -1, false},
      {"stamped face", "99", -1, false},   {"tapestry", "06", -1, false},
      {"empty code", "", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Place(10, 10, North);
    Level_Map[1][10][9][North] = c.face;
    Doors[1][1] = {};
    if (c.door_frame >= 0) {
      Doors[1][1].X = 10;
      Doors[1][1].Y = 9;
      Doors[1][1].Door_Frame = static_cast<std::int8_t>(c.door_frame);
    }
    Press(Key_Keypad8);
    EXPECT_EQ(Party.Y, c.passes ? 9 : 10);
  }
}

// A held key acts once; its pad button shows pressed while it is held. Two keys
// together do nothing until a frame with none held.
TEST_F(Movement_Test, AHeldKeyActsOnceAndTwoKeysDoNothing) {
  Move({});
  for (int frame = 1; frame <= 200; ++frame) {
    headless_advance_clock(13);
    Move({Key_Keypad8});
    EXPECT_EQ(Party.Y, 9) << frame;
    EXPECT_EQ(Move_Pad.Pad_Pressed[0], 1);
  }
  EXPECT_EQ(Party.Walking_Count, 127) << "the count stops at its largest value";
  EXPECT_EQ(Move_Pad.Tick, static_cast<std::int32_t>(ticks_ms()));
  Move({});
  EXPECT_EQ(Party.Walking_Count, 0);

  Move_Pad.Pad_Pressed[0] = 0;
  Move({Key_Keypad7, Key_Keypad8});
  EXPECT_EQ(Where(), std::make_tuple(10, 9, North));
  EXPECT_EQ(Move_Pad.Pad_Pressed[4], 1) << "only the first active command shows pressed";
  EXPECT_EQ(Move_Pad.Pad_Pressed[0], 0);
  Move({Key_Keypad8});
  EXPECT_EQ(Party.Y, 9) << "a key pressed while another was held does nothing";
  Move({});
  Move({Key_Keypad8});
  EXPECT_EQ(Party.Y, 8);
}

// Through the real frames: a tap that is over before the game polls the keys
// still moves the party, once.
TEST_F(Movement_Test, ATapShorterThanAPollActsOnce) {
  Frame();
  Frame();
  headless_set_key(Key_Keypad8, true);
  headless_set_key(Key_Keypad8, false);
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(Where(), std::make_tuple(10, 9, North));
  headless_set_key(Key_Keypad9, true);
  for (int frame = 0; frame < 10; ++frame) Frame();
  headless_set_key(Key_Keypad9, false);
  EXPECT_EQ(Where(), std::make_tuple(10, 9, East)) << "a key held across polls turns once";
}

// A pad click is performed in the next Move_Party; one while a key is held waits
// if it comes later in the order and is dropped otherwise.
TEST_F(Movement_Test, PadRequests) {
  Move({});
  Pad_Request[0] = 1;
  Move({});
  EXPECT_EQ(Party.Y, 9);
  EXPECT_EQ(Pad_Request[0], 0);
  EXPECT_EQ(Move_Pad.Pad_Pressed[0], 1);

  Move({Key_Keypad8});  // forward: y 8
  Pad_Request[4] = 1;   // turn left comes before forward: dropped
  Pad_Request[3] = 1;   // strafe right comes after: waits
  Move({Key_Keypad8});
  EXPECT_EQ(Where(), std::make_tuple(10, 8, North));
  EXPECT_EQ(Pad_Request[4], 0);
  EXPECT_EQ(Pad_Request[3], 1);
  Move({});
  EXPECT_EQ(Where(), std::make_tuple(11, 8, North));

  // Completed steps do not end the run: two waiting steps in one frame.
  Pad_Request[0] = 1;
  Pad_Request[3] = 1;
  Move({});
  EXPECT_EQ(Where(), std::make_tuple(12, 7, North));
}

// F12 reads the adventure again and leaves the party where it is; held, it
// reloads once; with a movement key it does nothing.
TEST_F(Movement_Test, F12Reloads) {
  Adventure_Text adventure;
  adventure.Party = {"Start Level:02", "Position X:05", "Position Y:05", "Direction:2"};
  adventure.Sides.push_back({1, 10, 9, North, "02"});
  Write_File("Adventure.txt", adventure.Text());
  Move({});
  Move({Key_F12});
  EXPECT_EQ(Level_Map[1][10][9][North], "02");
  EXPECT_EQ(Where(), std::make_tuple(10, 10, North));
  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Skip_Party_Section, 1);
  EXPECT_EQ(Message_Log.New_Message, "Adventure.txt File reloaded.");
  EXPECT_EQ(std::make_tuple(Posted_Colour().Red, Posted_Colour().Green, Posted_Colour().Blue),
            std::make_tuple(250, 200, 50));
  EXPECT_TRUE(Sounds().empty());

  Level_Map[1][10][9][North] = "00";
  Move({Key_F12});
  EXPECT_EQ(Level_Map[1][10][9][North], "00") << "held, it reloads once";
  Move({});
  Move({Key_F12, Key_Keypad8});
  EXPECT_EQ(Level_Map[1][10][9][North], "00");
  EXPECT_EQ(Party.Y, 10);
}

TEST_F(Movement_Test, GreekMessagesWhenTheLanguageIsTwo) {
  Language = 2;
  Level_Map[1][10][9][North] = "01";
  Press(Key_Keypad8);
  EXPECT_EQ(Message_Log.New_Message, "Δεν μπορείτε να πάτε από εκεί.");
  EXPECT_EQ(Posted_Colour().Green, 255);
}

// The edges: a step out of 1..30 is sounded but undone at the end of the run; a
// position never brought into 1..30 is at the first complete run, and a target off
// the map is refused like an obstacle; other levels and facings move nothing.
TEST_F(Movement_Test, EdgesAndPositionsOutsideTheFloor) {
  Place(5, 1, North);
  Level_Map[1][5][0][North] = "00";
  Press(Key_Keypad8);
  EXPECT_EQ(Party.Y, 1);
  EXPECT_EQ(Sounds(), (std::vector<Played>{{1, 100, 0}}));
  EXPECT_EQ(Backdrop_Toggle, 2);

  Place(31, 0, North);
  Move({});
  EXPECT_EQ(Where(), std::make_tuple(30, 1, North));

  Place(99, 10, North);  // as a stair's destination can leave it, with the key down on arrival
  Party.Walking_Count = 0;
  Move({Key_Keypad8});
  EXPECT_EQ(Message_Log.New_Message, "Obstacles blocks your way.");
  EXPECT_EQ(Party.X, 99) << "a refusal ends the run before the position is brought in";
  Sounds();

  for (const auto& [level, facing] : {std::pair{0, North}, std::pair{51, North}, std::pair{1, 5}}) {
    Place(10, 10, facing, level);
    Press(Key_Keypad8);
    EXPECT_EQ(Where(), std::make_tuple(10, 10, facing));
    EXPECT_TRUE(Sounds().empty());
    Press(Key_Keypad7);
    EXPECT_EQ(Party.Facing, level == 1 ? 5 : West);
  }
}

}  // namespace

namespace {

using namespace core_test;

// An adventure that starts the party on the map's edge: it stands on the floor
// beside it from the first frame on.
TEST(Movement_Start, ThePartyStartingOnTheEdgeIsPlacedOnTheFloor) {
  Temp_Folder folder;
  Quiet_Headless();
  Adventure_Text adventure;
  adventure.Party = {"Start Level:01", "Position X:31", "Position Y:00", "Direction:1"};
  Write_File("Adventure.txt", adventure.Text());
  ASSERT_EQ(Game_Start(), 0);
  EXPECT_EQ(std::make_tuple(Party.X, Party.Y), std::make_tuple(31, 0));
  headless_advance_clock(13);
  Game_Frame();
  EXPECT_EQ(std::make_tuple(Party.X, Party.Y), std::make_tuple(30, 1));
  Shutdown_Libraries();
}

}  // namespace

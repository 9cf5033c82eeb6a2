// The mouse on the view: the hidden wall button, the door button and the
// alcove of the cell ahead, in both wall sets, with their sounds and messages;
// and nothing at all outside the tables.
#include <string>
#include <tuple>
#include <vector>

#include "core/message_log.h"
#include "interface_fixture.h"

namespace {

using namespace core_test;

struct Wall_Set {
  const char* code;
  int button_x, button_y;  // inside the hidden button
  int alcove_x, alcove_y;  // inside the alcove opening
};
// Each point lies in its own set's rectangle only.
constexpr Wall_Set Castle = {"02", 240, 238, 160, 150};
constexpr Wall_Set Dungeon = {"03", 210, 240, 150, 160};
constexpr Wall_Set Sets[] = {Castle, Dungeon};
constexpr int Door_Button_X = 278, Door_Button_Y = 170;

struct Posted {
  std::string text;
  int red, green, blue;
  bool operator==(const Posted&) const = default;
};

class Mouse_World_Test : public Interface_Test {
 protected:
  void SetUp() override {
    Interface_Test::SetUp();
    Stand(Castle.code, 5, 5, North);
    Held_Item = "00";
    Forget();
  }
  static void Stand(const char* set, int x, int y, int facing) {
    Current_Wallset = set;
    Place_Party(1, x, y, facing);
  }
  void Forget() {
    Message_Log = {};
    Pending_Score = 0;
    Sounds();
  }
  // The message posted since Forget, if any.
  static std::vector<Posted> Messages() {
    if (Message_Log.Post_Flag != 1) return {};
    const Message_Colour& c = Message_Log.Colours[0];
    return {{Message_Log.New_Message, c.Red, c.Green, c.Blue}};
  }
};

const Posted Secret_Found = {"You just discovered a secret passage.", 55, 255, 0};
const Posted Door_Locked = {"This door is locked.", 255, 255, 0};
const Posted Too_Big = {"Big items doesn't fits in small alcove.", 250, 50, 50};
const Posted Alcove_Full = {"This alcove is full.", 250, 50, 50};

// A "04" face ahead opens all four sides of its cell, plays "Secret.wav", earns
// 45 points and says so; only in the set's own rectangle, for every facing.
TEST_F(Mouse_World_Test, HiddenButtonOpensTheSecretPassage) {
  const struct {
    int facing, ahead_x, ahead_y;
  } facings[] = {{North, 5, 4}, {South, 5, 6}, {West, 4, 5}, {East, 6, 5}};
  for (const Wall_Set& set : Sets)
    for (const auto& f : facings)
      for (const Wall_Set& clicked : Sets) {
        SCOPED_TRACE(std::string(set.code) + " facing " + std::to_string(f.facing) +
                     " clicked in " + clicked.code);
        Stand(set.code, 5, 5, f.facing);
        auto& sides = Level_Map[1][f.ahead_x][f.ahead_y];
        for (int side = 1; side <= 4; ++side) sides[side] = "02";
        sides[f.facing] = "04";
        Forget();
        Click(clicked.button_x, clicked.button_y);
        const bool opens = &clicked == &set;
        for (int side = 1; side <= 4; ++side)
          EXPECT_EQ(sides[side].Str(), opens ? "00" : side == f.facing ? "04" : "02") << side;
        EXPECT_EQ(Sounds(), opens ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(Pending_Score, opens ? 45 : 0);
        EXPECT_EQ(Messages(), opens ? std::vector<Posted>{Secret_Found} : std::vector<Posted>{});
        // Found once: the face is open now.
        Forget();
        Click(clicked.button_x, clicked.button_y);
        EXPECT_TRUE(Sounds().empty());
        EXPECT_EQ(Pending_Score, 0);
      }
  // Another face ahead, or "04" on a side the party does not see, hides nothing.
  for (const auto& [side, code] :
       std::vector<std::pair<int, const char*>>{{North, "01"}, {South, "04"}}) {
    Stand(Castle.code, 5, 5, North);
    for (int s = 1; s <= 4; ++s) Level_Map[1][5][4][s] = "01";
    Level_Map[1][5][4][side] = code;
    Forget();
    Click(Castle.button_x, Castle.button_y);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Level_Map[1][5][4][North], "01");
  }
}

// The score runs up by the 45 points over the frames that follow.
TEST_F(Mouse_World_Test, SecretPassageScoresInTheFollowingFrames) {
  Level_Map[1][5][4][North] = "04";
  Click(Castle.button_x, Castle.button_y);
  for (int frame = 0; frame < 120; ++frame) Frame();
  EXPECT_EQ(Score, 45);
  EXPECT_EQ(Message_Log.Lines[0], Secret_Found.text);
}

// The button of the door ahead by its state, with "Door_Button1.wav"; the same
// rectangle in both wall sets.
TEST_F(Mouse_World_Test, DoorButtonByTheDoorsState) {
  const struct {
    int state, frame;
    int state_after, frame_after;
    std::vector<Posted> message;
  } cases[] = {{1, 3, 3, 0, {}},
               {2, 5, 4, 6, {}},
               {3, 2, 4, 2, {}},
               {4, 4, 3, 4, {}},
               {5, 0, 5, 0, {Door_Locked}}};
  for (const Wall_Set& set : Sets)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(set.code) + " state " + std::to_string(c.state));
      Stand(set.code, 5, 5, North);
      Doors[1][3] = {};
      Doors[1][3].X = 5, Doors[1][3].Y = 4, Doors[1][3].Door_Button = 1;
      Doors[1][3].Door_State = static_cast<std::int8_t>(c.state);
      Doors[1][3].Door_Frame = static_cast<std::int8_t>(c.frame);
      Forget();
      Click(Door_Button_X, Door_Button_Y);
      EXPECT_EQ(Doors[1][3].Door_State, c.state_after);
      EXPECT_EQ(Doors[1][3].Door_Frame, c.frame_after);
      EXPECT_EQ(Sounds(), std::vector<int>{9});
      EXPECT_EQ(Messages(), c.message);
    }
}

// Doors the button never reaches: without a button, in the party's own cell,
// two cells away, with a state outside 1..5; the scan goes on to the next slot.
TEST_F(Mouse_World_Test, DoorsOutOfTheButtonsReach) {
  const struct {
    int x, y, button, state;
  } doors[] = {{5, 4, 0, 1}, {5, 5, 1, 1}, {5, 3, 1, 1}, {5, 4, 1, 0}, {5, 4, 1, 6}, {4, 4, 1, 1}};
  for (const auto& d : doors) {
    for (int slot = 1; slot <= 3; ++slot) Doors[1][slot] = {};
    Doors[1][1].X = static_cast<std::int8_t>(d.x), Doors[1][1].Y = static_cast<std::int8_t>(d.y);
    Doors[1][1].Door_Button = static_cast<std::int8_t>(d.button);
    Doors[1][1].Door_State = static_cast<std::int8_t>(d.state);
    Forget();
    Click(Door_Button_X, Door_Button_Y);
    EXPECT_EQ(Doors[1][1].Door_State, d.state) << d.x << "," << d.y;
    EXPECT_TRUE(Sounds().empty());
    // A door of the cell ahead in a later slot still answers.
    Doors[1][2].X = 5, Doors[1][2].Y = 4, Doors[1][2].Door_Button = 1, Doors[1][2].Door_State = 1;
    Click(Door_Button_X, Door_Button_Y);
    EXPECT_EQ(Doors[1][2].Door_State, 3);
    EXPECT_EQ(Sounds(), std::vector<int>{9});
  }
  // Two quick clicks on a closed door: opening from frame 0, then closing from where it got.
  Doors[1][1] = {};
  Doors[1][1].X = 5, Doors[1][1].Y = 4, Doors[1][1].Door_Button = 1, Doors[1][1].Door_State = 1;
  Doors[1][1].Door_Frame = 4;
  Click(Door_Button_X, Door_Button_Y);
  EXPECT_EQ(std::make_tuple(Doors[1][1].Door_State, Doors[1][1].Door_Frame), std::make_tuple(3, 0));
  Doors[1][1].Door_Frame = 2;
  Click(Door_Button_X, Door_Button_Y);
  EXPECT_EQ(std::make_tuple(Doors[1][1].Door_State, Doors[1][1].Door_Frame), std::make_tuple(4, 2));
}

// Takes and puts at the alcove ahead, in both sets: a take names the item, a
// put says nothing, the sword and a full alcove are refused; no sound at all.
TEST_F(Mouse_World_Test, AlcoveTakesAndPuts) {
  using Items = std::vector<std::string>;
  const struct {
    const char* name;
    Items items;
    const char* held;
    Items items_after;
    const char* held_after;
    std::vector<Posted> message;
  } cases[] = {
      {"take the first item",
       {"00", "03", "00", "05", "00"},
       "00",
       {"00", "00", "00", "05", "00"},
       "03",
       {{"Small healing potion taken (1d4).", 255, 255, 255}}},
      {"put into the first gap",
       {"00", "00", "00", "05", "00"},
       "03",
       {"03", "00", "00", "05", "00"},
       "00",
       {}},
      {"take with an empty cursor text",
       {"04", "00", "00", "00", "00"},
       "",
       {"00", "00", "00", "00", "00"},
       "04",
       {{"Gold key taken.", 255, 255, 255}}},
      {"nothing to take",
       {"00", "00", "00", "00", "00"},
       "00",
       {"00", "00", "00", "00", "00"},
       "00",
       {}},
      {"the sword is too big",
       {"00", "00", "00", "00", "00"},
       "01",
       {"00", "00", "00", "00", "00"},
       "01",
       {Too_Big}},
      {"full",
       {"02", "03", "04", "05", "06"},
       "06",
       {"02", "03", "04", "05", "06"},
       "06",
       {Alcove_Full}},
      {"an unknown item stays on the cursor",
       {"00", "00", "00", "00", "00"},
       "07",
       {"00", "00", "00", "00", "00"},
       "07",
       {}},
  };
  for (const Wall_Set& set : Sets)
    for (const Wall_Set& clicked : Sets)
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(set.code) + " clicked in " + clicked.code + ": " + c.name);
        Stand(set.code, 5, 5, North);
        Alcoves[1][2] = {5, 4, North, {}};
        for (int i = 0; i < 5; ++i) Alcoves[1][2].Items[i] = c.items[i];
        Held_Item = c.held;
        Forget();
        Click(clicked.alcove_x, clicked.alcove_y);
        const bool acts = &set == &clicked;
        const Items now(std::begin(Alcoves[1][2].Items), std::end(Alcoves[1][2].Items));
        EXPECT_EQ(now, acts ? c.items_after : c.items);
        EXPECT_EQ(Held_Item, acts ? c.held_after : c.held);
        EXPECT_EQ(Messages(), acts ? c.message : std::vector<Posted>{});
        EXPECT_TRUE(Sounds().empty());
      }
}

// Only an alcove of the cell ahead that opens toward the party answers.
TEST_F(Mouse_World_Test, AlcovesThatDoNotFaceTheParty) {
  const struct {
    int x, y, facing;
  } alcoves[] = {{5, 4, South}, {5, 4, West}, {5, 5, North}, {5, 3, North}, {6, 4, North}};
  for (const auto& a : alcoves) {
    Alcoves[1][1] = {a.x, a.y, static_cast<std::int8_t>(a.facing), {"03", "00", "00", "00", "00"}};
    Held_Item = "00";
    Forget();
    Click(Castle.alcove_x, Castle.alcove_y);
    EXPECT_EQ(Held_Item, "00") << a.x << "," << a.y << " facing " << a.facing;
    EXPECT_EQ(Alcoves[1][1].Items[0], "03");
    EXPECT_TRUE(Messages().empty());
  }
}

// With the party's level outside 1..50 or its facing outside 1..4, or the cell
// ahead off the map, no click on the view reads or writes anything; the
// neighbouring memory that a wrong index would reach holds a secret button.
TEST_F(Mouse_World_Test, NothingOutsideTheTables) {
  const struct {
    int level, x, y, facing;
  } places[] = {{0, 5, 5, North},  {51, 5, 5, North}, {-1, 5, 5, North}, {1, 5, 5, 0},
                {1, 5, 5, 5},      {1, 0, 5, West},   {1, 31, 5, East},  {1, 5, 0, North},
                {1, 5, 31, South}, {50, 0, 0, North}};
  for (const auto& p : places) {
    SCOPED_TRACE(std::to_string(p.level) + " (" + std::to_string(p.x) + "," + std::to_string(p.y) +
                 ") facing " + std::to_string(p.facing));
    for (int level = 0; level <= 1; ++level)
      for (const int x : {0, 31})
        for (const int y : {0, 31})
          for (int side = 1; side <= 4; ++side) Level_Map[level][x][y][side] = "04";
    // What an unchecked level 0 or facing 0 would find ahead of (5,5).
    Level_Map[0][5][4][North] = "04";
    Level_Map[1][6][5][0] = "04";
    Doors[0][1] = {};
    Doors[0][1].X = 5, Doors[0][1].Y = 4, Doors[0][1].Door_Button = 1, Doors[0][1].Door_State = 1;
    Alcoves[0][1] = {5, 4, North, {"03", "00", "00", "00", "00"}};
    Stand(Castle.code, p.x, p.y, North);
    Party.Level = static_cast<std::int8_t>(p.level);
    Party.Facing = static_cast<std::int8_t>(p.facing);
    Held_Item = "00";
    Forget();
    for (const auto& point :
         {std::pair{Castle.button_x, Castle.button_y}, std::pair{Door_Button_X, Door_Button_Y},
          std::pair{Castle.alcove_x, Castle.alcove_y}})
      Click(point.first, point.second);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Pending_Score, 0);
    for (int level = 0; level <= 1; ++level)
      for (const int x : {0, 31})
        for (const int y : {0, 31})
          for (int side = 1; side <= 4; ++side) EXPECT_EQ(Level_Map[level][x][y][side], "04");
    EXPECT_EQ(Level_Map[0][5][4][North], "04");
    EXPECT_EQ(Level_Map[1][6][5][0], "04");
    EXPECT_EQ(Doors[0][1].Door_State, 1);
    EXPECT_EQ(Alcoves[0][1].Items[0], "03");
    EXPECT_EQ(Held_Item, "00");
  }
}

// A level without a wall set has neither a hidden button nor an alcove; its
// door button still works.
TEST_F(Mouse_World_Test, LevelWithoutAWallSet) {
  Stand("", 5, 5, North);
  Level_Map[1][5][4][North] = "04";
  Alcoves[1][1] = {5, 4, North, {"03", "00", "00", "00", "00"}};
  Doors[1][1] = {};
  Doors[1][1].X = 5, Doors[1][1].Y = 4, Doors[1][1].Door_Button = 1, Doors[1][1].Door_State = 1;
  for (const Wall_Set& set : Sets) {
    Click(set.button_x, set.button_y);
    Click(set.alcove_x, set.alcove_y);
  }
  EXPECT_EQ(Level_Map[1][5][4][North], "04");
  EXPECT_EQ(Held_Item, "00");
  EXPECT_TRUE(Sounds().empty());
  Click(Door_Button_X, Door_Button_Y);
  EXPECT_EQ(Doors[1][1].Door_State, 3);
}

}  // namespace

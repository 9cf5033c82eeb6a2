// The mouse on the interface: every rectangle by its bounds, the press count,
// the scroll arrows and their limits, the item exchange between the inventory,
// the hands and the cursor with its messages, and the choice of character.
#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/party_movement.h"
#include "interface_fixture.h"

namespace {

using namespace core_test;

// The clock every test starts at, so that a tick written by a click can be compared with it
// exactly.
constexpr std::uint32_t Now = 50'000'000;

// Each test starts at Now with every inventory entry, the cursor and the message log empty. Then
// only what a click itself does shows up in the state the tests read back.
class Mouse_Interface_Test : public Interface_Test {
 protected:
  void SetUp() override {
    Interface_Test::SetUp();
    headless_set_clock(Now);
    for (int entry = 1; entry <= 50; ++entry) Inventory[entry] = "00";
    Held_Item = "00";
    Message_Log = {};
  }
};

// Everything a click can change, but the hover flags and the inventory tick.
std::string Fingerprint() {
  // The hover flags are left out because they follow the mouse without any press, so they would
  // differ for every point. The inventory tick is left out as well.
  std::ostringstream out;
  // The int{} casts make the std::int8_t fields print as numbers rather than as characters.
  out << int{Inventory_Bar.Inventory_Position} << ' ' << int{Inventory_Bar.Inventory_Arrow} << " |";
  for (int i = 0; i < 6; ++i) out << int{Pad_Request[i]} << int{Move_Pad.Pad_Pressed[i]};
  out << " |";
  for (int entry = 1; entry <= 50; ++entry) out << Inventory[entry].View() << ',';
  out << '|' << Player1.Left_Hand << ',' << Player1.Right_Hand << ',' << Player2.Left_Hand << ','
      << Player2.Right_Hand << '|' << Held_Item << '|' << int{Player1.Selected}
      << int{Player2.Selected} << '|';
  // Sides 1..4 of cell (5,4) on level 1, the cell ahead of a party placed by Party_Before_Cell; a
  // hidden button click changes one of them.
  for (int side = 1; side <= 4; ++side) out << Level_Map[1][5][4][side].View();
  out << '|' << int{Doors[1][1].Door_State} << '|';
  for (const auto& item : Alcoves[1][1].Items) out << item << ',';
  // The sound log's size is included so that a click whose only effect is a sound still changes
  // the fingerprint.
  out << '|' << Message_Log.Post_Flag << Message_Log.New_Message << '|'
      << headless_sound_log().size();
  return out.str();
}

// One clickable rectangle, with left, right, top and bottom all inclusive pixel bounds.
struct Rectangle_Case {
  const char* name;
  int left, right, top, bottom;
  std::function<void()> arrange;  // a world in which a click here changes something
  // Stays -1 for the rectangles that are not pad buttons, which skips the hover check.
  int pad = -1;                   // the pad button whose hover flag follows the rectangle
};

// The party on level 1 at (5,5) facing North, in the wall set given; the cell
// ahead is (5,4).
void Party_Before_Cell(const char* set) {
  // Current_Wallset picks which hidden button and alcove rectangles apply: "02" for the castle
  // cases, "03" for the dungeon ones.
  Place_Party(1, 5, 5, North);
  Current_Wallset = set;
}

// Each arrange makes a click inside the rectangle change something. Position 5 lets the left arrow
// move to 4 and the right arrow to 6. A hand gets item "02" to pick up. A name gets clicked while
// its character is unselected.
std::vector<Rectangle_Case> Rectangle_Cases() {
  std::vector<Rectangle_Case> cases = {
      {"left arrow", 440, 465, 374, 391, [] { Inventory_Bar.Inventory_Position = 5; }},
      {"right arrow", 474, 499, 374, 391, [] { Inventory_Bar.Inventory_Position = 5; }},
      {"pad forward", 460, 490, 250, 288, [] {}, 0},
      {"pad back", 460, 490, 290, 320, [] {}, 1},
      {"pad strafe left", 400, 450, 290, 320, [] {}, 2},
      {"pad strafe right", 500, 550, 290, 320, [] {}, 3},
      {"pad turn left", 400, 450, 250, 288, [] {}, 4},
      {"pad turn right", 500, 550, 250, 280, [] {}, 5},
      {"Player1 left hand", 97, 128, 404, 435, [] { Player1.Left_Hand = "02"; }},
      {"Player1 right hand", 146, 177, 404, 435, [] { Player1.Right_Hand = "02"; }},
      {"Player2 left hand", 303, 334, 404, 435, [] { Player2.Left_Hand = "02"; }},
      {"Player2 right hand", 352, 383, 404, 435, [] { Player2.Right_Hand = "02"; }},
      {"Player1 name", 11, 143, 377, 392, [] { Player1.Selected = 0, Player2.Selected = 1; }},
      {"Player2 name", 217, 348, 377, 392, [] { Player1.Selected = 1, Player2.Selected = 0; }},
      {"castle hidden button", 236, 247, 233, 242,
       [] { Party_Before_Cell("02"), Level_Map[1][5][4][North] = "04"; }},
      {"dungeon hidden button", 206, 213, 235, 244,
       [] { Party_Before_Cell("03"), Level_Map[1][5][4][North] = "04"; }},
      {"door button", 274, 283, 165, 178,
       [] {
         Party_Before_Cell("02");
         Doors[1][1] = {};
         // A door at the cell ahead, with its button set and state 1, so a click on the door
         // button has something to change.
         Doors[1][1].X = 5, Doors[1][1].Y = 4, Doors[1][1].Door_Button = 1,
         Doors[1][1].Door_State = 1;
       }},
      {"castle alcove", 156, 236, 144, 184,
       [] {
         Party_Before_Cell("02");
         // An alcove on the north side of (5,4) holding "03" in its first place, so a click there
         // takes that item.
         Alcoves[1][1] = {5, 4, North, {"03", "00", "00", "00", "00"}};
       }},
      {"dungeon alcove", 146, 231, 154, 184,
       [] {
         Party_Before_Cell("03");
         Alcoves[1][1] = {5, 4, North, {"03", "00", "00", "00", "00"}};
       }},
  };
  // Six slots, 33 pixels apart, each 33 pixels wide with both bounds inclusive. Slot k shows entry
  // 1+k at position 1. For example, k = 2 spans x 432..464 and holds entry 3.
  for (int k = 0; k < 6; ++k)
    cases.push_back({"inventory slot", 366 + 33 * k, 398 + 33 * k, 332, 364, [k] {
                       Inventory_Bar.Inventory_Position = 1;
                       Inventory[1 + k] = "03";
                     }});
  return cases;
}

// Inside and on each bound a click acts; a pixel beyond any bound does nothing.
TEST_F(Mouse_Interface_Test, EveryRectangleIncludesBothBounds) {
  // Saved once, so that the party and the wall set can be put back before every click.
  const Party_Record start_party = Party;
  const std::string start_set = Current_Wallset;
  for (const Rectangle_Case& c : Rectangle_Cases()) {
    // Seven points inside or on a bound must act. Four points one pixel past a bound must not.
    const int mid_x = (c.left + c.right) / 2, mid_y = (c.top + c.bottom) / 2;
    const struct {
      int x, y;
      bool acts;
    } points[] = {
        {mid_x, mid_y, true},      {c.left, mid_y, true},       {c.right, mid_y, true},
        {mid_x, c.top, true},      {mid_x, c.bottom, true},     {c.left, c.top, true},
        {c.right, c.bottom, true}, {c.left - 1, mid_y, false},  {c.right + 1, mid_y, false},
        {mid_x, c.top - 1, false}, {mid_x, c.bottom + 1, false}};
    for (const auto& p : points) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
      // The same world before every click.
      for (int entry = 1; entry <= 50; ++entry) Inventory[entry] = "00";
      Inventory_Bar = {};
      Inventory_Bar.Inventory_Position = 1;
      Move_Pad = {};
      for (auto& r : Pad_Request) r = 0;
      Player1.Left_Hand = Player1.Right_Hand = Player2.Left_Hand = Player2.Right_Hand = "00";
      Player1.Selected = 1;
      Player2.Selected = 0;
      Held_Item = "00";
      Party = start_party;
      Current_Wallset = start_set;
      for (int side = 1; side <= 4; ++side) Level_Map[1][5][4][side] = "01";
      Doors[1][1] = {};
      Alcoves[1][1] = {};
      Message_Log = {};
      headless_sound_log().clear();
      // Runs after the reset, so the case's own setup is not wiped out.
      c.arrange();

      const std::string before = Fingerprint();
      Click(p.x, p.y);
      // A click acts exactly when the fingerprint changes; the message prints both fingerprints
      // for comparison.
      EXPECT_EQ(Fingerprint() != before, p.acts) << before << "\n" << Fingerprint();
      // Click leaves the mouse at the point, so the pad button's hover flag must be 1 inside the
      // rectangle and 0 outside it.
      if (c.pad >= 0) {
        EXPECT_EQ(Move_Pad.Pad_Hover[c.pad], p.acts ? 1 : 0) << "hover";
      }
    }
  }
}

// (520,285) lies below turn right's bottom of 280, and (475,289) falls in the gap between forward
// (bottom 288) and back (top 290). Neither marks any button.
TEST_F(Mouse_Interface_Test, HoverMarksOnlyThePadButtonUnderTheMouse) {
  const struct {
    int x, y, button;  // -1: none
  } cases[] = {{475, 285, 0},  {420, 285, 4}, {520, 285, -1}, {520, 280, 5},
               {475, 289, -1}, {475, 300, 1}, {10, 10, -1}};
  for (const auto& c : cases) {
    Mouse_X = c.x;
    Mouse_Y = c.y;
    Mouse_Button = 0;
    Handle_Mouse();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Move_Pad.Pad_Hover[i], i == c.button ? 1 : 0) << c.x << "," << c.y;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pad_Request[i], 0) << "hovering asks for nothing";
  }
}

// One action per press: the first frame of a left press alone; a press that
// began with another button does nothing until every button was released; the
// count stops at its largest value instead of wrapping round to 1.
TEST_F(Mouse_Interface_Test, ActsOnceInTheFirstFrameOfALeftPress) {
  // The item is put in entry 1, which the click at (380,340) is expected to reach in the first
  // slot.
  Inventory[1] = "03";
  Mouse_X = 380;
  Mouse_Y = 340;
  Mouse_Button = 1;
  // The button is held for 200 frames; only the first frame of the press takes the item.
  for (int frame = 0; frame < 200; ++frame) Handle_Mouse();
  EXPECT_EQ(Held_Item, "03") << "taken once, never put back while held";
  EXPECT_EQ(Inventory[1], "00");
  Mouse_Button = 0;
  Handle_Mouse();
  // Letting go resets the hold count, so the next press counts as a first frame again.
  EXPECT_EQ(Mouse_Hold_Count, 0);
  Mouse_Button = 1;
  Handle_Mouse();
  EXPECT_EQ(Inventory[1], "03") << "a new press puts it back";

  // Right (or middle) first, then left as well, then right let go.
  for (const int other : {2, 3}) {
    Held_Item = "00";
    Mouse_Button = 0;
    Handle_Mouse();
    for (const int button : {other, other, 1, 1, 1}) {
      Mouse_Button = button;
      Handle_Mouse();
    }
    EXPECT_EQ(Inventory[1], "03") << other;
    EXPECT_EQ(Held_Item, "00") << other;
  }

  // The count is already at its largest value. The next frame keeps it there rather than wrapping
  // round, which would make the press act again.
  Mouse_Hold_Count = std::numeric_limits<std::int32_t>::max();
  Mouse_Button = 1;
  Handle_Mouse();
  EXPECT_EQ(Mouse_Hold_Count, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Inventory[1], "03") << "a very long press still never acts again";
  EXPECT_EQ(Held_Item, "00");
}

// The scroll arrows: one entry per click, between 1 and 45, with the pressed
// look, the inventory tick and the click sound; at a limit nothing at all.
TEST_F(Mouse_Interface_Test, ScrollArrowsAndTheirLimits) {
  // x 450 is the left arrow and x 480 the right, both at y 380. The position stays within 1..45.
  // At a limit the arrow stays 0, the tick stays 1234 and no sound plays.
  const struct {
    int position, x;
    int position_after, arrow_after;
    std::vector<int> sounds;
  } cases[] = {{2, 450, 1, 1, {4}},   {1, 450, 1, 0, {}},   {45, 450, 44, 1, {4}},
               {44, 480, 45, 2, {4}}, {45, 480, 45, 0, {}}, {1, 480, 2, 2, {4}},
               {30, 480, 31, 2, {4}}};
  for (const auto& c : cases) {
    Inventory_Bar = {};
    Inventory_Bar.Inventory_Position = static_cast<std::int8_t>(c.position);
    Inventory_Bar.Tick = 1234;
    Sounds();
    Click(c.x, 380);
    EXPECT_EQ(Inventory_Bar.Inventory_Position, c.position_after) << c.position << " at " << c.x;
    EXPECT_EQ(Inventory_Bar.Inventory_Arrow, c.arrow_after);
    EXPECT_EQ(Inventory_Bar.Tick, c.arrow_after ? static_cast<std::int32_t>(Now) : 1234);
    EXPECT_EQ(Sounds(), c.sounds);
  }
  // Forty-four clicks from the start reach entries 45..50; the next does nothing.
  Inventory_Bar = {};
  Inventory_Bar.Inventory_Position = 1;
  // Fifty clicks on the right arrow's bottom edge. The first 44 move the position from 1 to 45,
  // and the remaining six do nothing, so exactly 44 sounds play.
  for (int i = 0; i < 50; ++i) Click(490, 390);
  EXPECT_EQ(Inventory_Bar.Inventory_Position, 45);
  EXPECT_EQ(Sounds().size(), 44u);
}

// Between a place and the cursor: take, swap, put or nothing, with the message
// naming the item now held; the inventory tick restarts on a take and on a
// click that moved nothing.
TEST_F(Mouse_Interface_Test, ItemExchangeTable) {
  // A take, or an empty place clicked with an empty cursor, restarts the tick. A swap or a put
  // does not.
  const struct {
    const char *place, *held;
    const char *place_after, *held_after;
    const char* message;  // "" for none
    bool tick_restarts;
  } cases[] = {
      {"03", "00", "00", "03", "Small healing potion taken (1d4).", true},
      {"03", "05", "05", "03", "Small healing potion taken (1d4).", false},
      {"00", "05", "05", "00", "", false},
      {"00", "00", "00", "00", "", true},
      {"01", "06", "06", "01", "Royal sword taken (1d8).", false},
      {"07", "00", "00", "07", "", true},  // an unknown code moves like any item, unnamed
      {"04", "", "00", "04", "Gold key taken.", true},
      {"", "02", "02", "00", "", false},
  };
  // set and get reach the one field a place stands for. Only inventory slots are expected to touch
  // the inventory tick.
  struct Place {
    const char* name;
    int x, y;
    std::function<void(const char*)> set;
    std::function<std::string()> get;
    bool inventory;
  };
  // At position 3, slot s shows entry 3 + s - 1. So x 440 (the third slot, 432..464) is entry 5,
  // and x 563 (the sixth slot's right bound) is entry 8. The hand points include edges and corners
  // such as (383,435).
  const Place places[] = {
      {"slot 3 (entry 5)", 440, 350, [](const char* c) { Inventory[5] = c; },
       [] { return Inventory[5].Str(); }, true},
      {"slot 6 (entry 8)", 563, 364, [](const char* c) { Inventory[8] = c; },
       [] { return Inventory[8].Str(); }, true},
      {"Player1 left", 100, 410, [](const char* c) { Player1.Left_Hand = c; },
       [] { return Player1.Left_Hand; }, false},
      {"Player1 right", 150, 420, [](const char* c) { Player1.Right_Hand = c; },
       [] { return Player1.Right_Hand; }, false},
      {"Player2 left", 310, 430, [](const char* c) { Player2.Left_Hand = c; },
       [] { return Player2.Left_Hand; }, false},
      {"Player2 right", 383, 435, [](const char* c) { Player2.Right_Hand = c; },
       [] { return Player2.Right_Hand; }, false},
  };
  for (const Place& place : places)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(place.name) + " [" + c.place + "] cursor [" + c.held + "]");
      Inventory_Bar.Inventory_Position = 3;
      Inventory_Bar.Tick = 1234;
      Message_Log = {};
      place.set(c.place);
      // An empty string on either side counts as no item and comes back as "00" after the
      // exchange.
      Held_Item = c.held;
      Click(place.x, place.y);
      EXPECT_EQ(place.get(), c.place_after);
      EXPECT_EQ(Held_Item, c.held_after);
      EXPECT_EQ(Message_Log.New_Message, c.message);
      // The post flag is set only when a message was made.
      EXPECT_EQ(Message_Log.Post_Flag, *c.message ? 1 : 0);
      if (*c.message) {
        EXPECT_EQ(std::make_tuple(Message_Log.Colours[0].Red, Message_Log.Colours[0].Green,
                                  Message_Log.Colours[0].Blue),
                  std::make_tuple(255, 255, 255));
      }
      EXPECT_EQ(Inventory_Bar.Tick,
                place.inventory && c.tick_restarts ? static_cast<std::int32_t>(Now) : 1234);
      // Item exchanges play no sound.
      EXPECT_TRUE(Sounds().empty());
    }
}

// Language 1 gives the texts listed here. Language 2 must give other texts with colour channels
// summing to 765. An empty cursor is normalised to "00". Code "07" posts nothing.
TEST_F(Mouse_Interface_Test, ItemTakenMessageNamesTheHeldItem) {
  const struct {
    const char *held, *message, *held_after;
  } cases[] = {{"01", "Royal sword taken (1d8).", "01"},
               {"02", "Lockpicking tools taken.", "02"},
               {"03", "Small healing potion taken (1d4).", "03"},
               {"04", "Gold key taken.", "04"},
               {"05", "Copper key taken.", "05"},
               {"06", "Small Mana potion taken.", "06"},
               {"00", "", "00"},
               {"", "", "00"},
               {"07", "", "07"}};
  for (const auto& c : cases) {
    for (const int language : {1, 2}) {
      Language = static_cast<std::int8_t>(language);
      Message_Log = {};
      Held_Item = c.held;
      Item_Taken_Message();
      EXPECT_EQ(Held_Item, c.held_after);
      EXPECT_EQ(Message_Log.Post_Flag, *c.message ? 1 : 0) << c.held;
      if (language == 1) {
        EXPECT_EQ(Message_Log.New_Message, c.message);
      }
      if (language == 2 && *c.message) {
        EXPECT_NE(Message_Log.New_Message, c.message) << "the Greek text";
        EXPECT_EQ(
            Message_Log.Colours[0].Red + Message_Log.Colours[0].Green + Message_Log.Colours[0].Blue,
            765);
      }
    }
  }
  // Language is put back to 1 so later tests see language 1 texts.
  Language = 1;
}

// Whatever is clicked in whatever order, every item stays exactly once in the
// inventory, the hands, the cursor or the alcove.
TEST_F(Mouse_Interface_Test, NoItemIsEverLostOrDoubled) {
  // The party faces the castle alcove at (5,4), which starts with three items.
  Party_Before_Cell("02");
  Alcoves[1][1] = {5, 4, North, {"02", "00", "05", "00", "03"}};
  for (int entry = 1; entry <= 50; ++entry) Inventory[entry] = entry % 7 == 0 ? "06" : "00";
  Inventory[1] = "01";
  Inventory[2] = "04";
  Inventory[46] = "07";
  Player1.Left_Hand = "01";
  Player2.Right_Hand = "03";
  // Collects every non-empty code from all four kinds of place and sorts it. Equal results mean
  // each item is still present exactly once.
  const auto all_items = [] {
    std::vector<std::string> items;
    const auto add = [&items](const std::string& code) {
      if (code != "00" && !code.empty()) items.push_back(code);
    };
    for (int entry = 1; entry <= 50; ++entry) add(Inventory[entry].Str());
    for (const std::string* hand :
         {&Player1.Left_Hand, &Player1.Right_Hand, &Player2.Left_Hand, &Player2.Right_Hand})
      add(*hand);
    add(Held_Item);
    for (const auto& item : Alcoves[1][1].Items) add(item);
    std::sort(items.begin(), items.end());
    return items;
  };
  const std::vector<std::string> start = all_items();
  const struct {
    int x, y;
  } targets[] = {{380, 340}, {410, 340}, {440, 340}, {470, 340}, {510, 340}, {540, 340}, {110, 420},
                 {160, 420}, {320, 420}, {370, 420}, {450, 380}, {480, 380}, {200, 160}};
  // A fixed seed gives the same 3000 clicks on every run, so a failure can be reproduced by its
  // click number.
  std::mt19937 random(7);
  for (int click = 0; click < 3000; ++click) {
    const auto& t = targets[random() % std::size(targets)];
    Click(t.x, t.y);
    ASSERT_EQ(all_items(), start) << "after click " << click << " at " << t.x << "," << t.y;
  }
}

// Clicking a name selects that character and deselects the other. Clicking the one already
// selected changes nothing. (180,385) lies between the two name rectangles (right bound 143, left
// bound 217) and changes nothing.
TEST_F(Mouse_Interface_Test, ChoosingTheActiveCharacter) {
  const struct {
    int x, y, selected1, selected2, after1, after2;
  } cases[] = {{20, 380, 0, 1, 1, 0},
               {300, 390, 1, 0, 0, 1},
               {20, 380, 1, 0, 1, 0},
               {300, 390, 0, 1, 0, 1},
               {180, 385, 0, 1, 0, 1}};
  for (const auto& c : cases) {
    Player1.Selected = static_cast<std::int8_t>(c.selected1);
    Player2.Selected = static_cast<std::int8_t>(c.selected2);
    Click(c.x, c.y);
    EXPECT_EQ(Player1.Selected, c.after1) << c.x << "," << c.y;
    EXPECT_EQ(Player2.Selected, c.after2) << c.x << "," << c.y;
  }
}

// A pad click asks for the move and shows the button pressed from the pad tick on.
TEST_F(Mouse_Interface_Test, PadClickRequestsAndPresses) {
  // One point inside each of the six pad buttons, in pad order.
  const struct {
    int x, y, button;
  } cases[] = {{475, 285, 0}, {475, 305, 1}, {420, 300, 2},
               {520, 300, 3}, {420, 285, 4}, {520, 270, 5}};
  for (const auto& c : cases) {
    Move_Pad = {};
    for (auto& r : Pad_Request) r = 0;
    Click(c.x, c.y);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Pad_Request[i], i == c.button ? 1 : 0) << c.button;
      EXPECT_EQ(Move_Pad.Pad_Pressed[i], i == c.button ? 1 : 0) << c.button;
    }
    // The pad tick is taken at the click, and the pressed look's 50 ms is counted from it.
    EXPECT_EQ(Move_Pad.Tick, static_cast<std::int32_t>(Now));
    EXPECT_TRUE(Sounds().empty());
  }
}

// In the real frame loop: the click's frame only asks, the next frame's
// movement moves the party, once, however long the button is held.
TEST_F(Mouse_Interface_Test, PadClickIsPerformedByTheNextFramesMovement) {
  const struct {
    int x, y, button;
    // Forward from (10,10) facing North lowers y to 9. Strafing moves x while the facing stays.
    // The turns change only the facing.
    int x_after, y_after, facing_after;
  } cases[] = {{475, 270, 0, 10, 9, North}, {475, 305, 1, 10, 11, North},
               {420, 305, 2, 9, 10, North}, {525, 305, 3, 11, 10, North},
               {420, 270, 4, 10, 10, West}, {525, 265, 5, 10, 10, East}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Place_Party(1, 10, 10, North);
    headless_set_mouse(c.x, c.y);
    headless_set_button(1, true);
    int frames = 0;
    // Frames run until the request appears, at most ten, since the platform's input reaches the
    // game through the real frame.
    while (Pad_Request[c.button] == 0 && frames < 10) {
      Frame();
      ++frames;
    }
    ASSERT_EQ(Pad_Request[c.button], 1);
    EXPECT_EQ(std::make_tuple(int{Party.X}, int{Party.Y}, int{Party.Facing}),
              std::make_tuple(10, 10, int{North}))
        << "not yet in the click's frame";
    // The movement of the frame after the request performs it and clears the request.
    Frame();
    EXPECT_EQ(Pad_Request[c.button], 0);
    EXPECT_EQ(std::make_tuple(int{Party.X}, int{Party.Y}, int{Party.Facing}),
              std::make_tuple(c.x_after, c.y_after, c.facing_after));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(std::make_tuple(int{Party.X}, int{Party.Y}, int{Party.Facing}),
              std::make_tuple(c.x_after, c.y_after, c.facing_after))
        << "held, the button acts no more";
    // The button is released and two frames run, so the next case starts with a fresh press.
    headless_set_button(1, false);
    Frame();
    Frame();
  }
}

// A touchpad's tap: the press and the release both come before one poll. The
// click still acts, in one frame, and only once.
TEST_F(Mouse_Interface_Test, AClickShorterThanAFrameTurnsThePartyOnce) {
  Place_Party(1, 10, 10, North);
  headless_set_mouse(525, 265);  // the pad's turn-right button
  // One frame with no button first, so the mouse position is known before the tap.
  Frame();
  headless_set_button(1, true);
  // Press and release both land before the next poll; the following 20 frames must turn the party
  // exactly once.
  headless_set_button(1, false);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(std::make_tuple(int{Party.X}, int{Party.Y}, int{Party.Facing}),
            std::make_tuple(10, 10, int{East}));
}

}  // namespace

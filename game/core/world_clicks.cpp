// The mouse on the view: only the cell straight ahead answers, through its
// hidden wall button, its door's button and its alcove.
#include "core/game_main.h"
#include "core/item_codes.h"
#include "core/message_log.h"
#include "core/mouse_interaction.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"
#include "view/view_tables.h"

namespace {

// The sound table entries played when a secret is found and when a door button is pressed, and the
// points a found secret earns.
constexpr int Secret_Sound = 5;
constexpr int Door_Button_Sound = 9;
constexpr int Secret_Score = 45;

// The rectangles of wall set "02" and "03"; the door button is the same in both.
constexpr Screen_Rect Hidden_Button_02 = {236, 247, 233, 242};
constexpr Screen_Rect Hidden_Button_03 = {206, 213, 235, 244};
constexpr Screen_Rect Door_Button = {274, 283, 165, 178};
constexpr Screen_Rect Alcove_02 = {156, 236, 144, 184};
constexpr Screen_Rect Alcove_03 = {146, 231, 154, 184};

struct Cell {
  int X, Y;
};

// The party's level and facing index the tables; a broken value reaches nothing.
bool Party_Place_Valid() {
  // Levels 1..50 and facings 1..4 keep the later Level_Map, View_Facing and Doors lookups inside
  // their arrays. Any other value makes every click handler return false.
  return Level_In_Play(Party.Level) && Party.Facing >= North && Party.Facing <= East;
}

// Only after Party_Place_Valid.
Cell Cell_Ahead() {
  const View_Facing_Row& steps = View_Facing[Party.Facing];
  // The sum can leave the map, so any caller that indexes Level_Map with it checks it with
  // Cell_In_Map first.
  return {Party.X + steps.Ahead_X, Party.Y + steps.Ahead_Y};
}

// The set's rectangle, or none for a level without a set.
const Screen_Rect* By_Wallset(const Screen_Rect& castle, const Screen_Rect& dungeon) {
  if (Current_Wallset == "02") return &castle;
  if (Current_Wallset == "03") return &dungeon;
  return nullptr;
}

// A null rectangle counts as outside, so on a level whose set has no rectangle the click is
// ignored.
bool Mouse_In(const Screen_Rect* rect) { return rect && rect->Contains(Mouse_X, Mouse_Y); }

bool Is_Small_Item(const std::string& code) {
  // Codes "02".."06" fit an alcove. Click_Alcove answers "01" with a message that it is too big.
  return code == "02" || code == "03" || code == "04" || code == "05" || code == "06";
}

}  // namespace

bool Click_Hidden_Button() {
  if (!Party_Place_Valid() || !Mouse_In(By_Wallset(Hidden_Button_02, Hidden_Button_03)))
    return false;
  const Cell ahead = Cell_Ahead();
  if (!Cell_In_Map(ahead.X, ahead.Y)) return false;
  auto& sides = Level_Map[Party.Level][ahead.X][ahead.Y];
  // Only the wall side facing the party counts. When that side holds "04", all four sides become
  // "00", so the cell opens from every direction.
  if (!(sides[Party.Facing] == "04")) return false;
  for (int side = 1; side <= 4; ++side) sides[side] = "00";
  snd_play(Sound_Table[Secret_Sound], 2, 100);
  Earn_Points(Secret_Score);
  Post_In_Language("You just discovered a secret passage.",
                   "Μόλις ανακάλυψες ένα μυστικό πέρασμα.", 55, 255, 0);
  return true;
}

bool Click_Door_Button() {
  if (!Party_Place_Valid() || !Mouse_In(&Door_Button)) return false;
  const Cell ahead = Cell_Ahead();
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    Door& door = Doors[Party.Level][slot];
    // The first door in slots 1..n that sits on the cell ahead and has a button takes the press. A
    // door in an unlisted state is passed over, so a later slot may answer.
    if (door.X != ahead.X || door.Y != ahead.Y || door.Door_Button != 1) continue;
    switch (door.Door_State) {
      // A closed door starts opening from frame 0, and an open door starts closing from frame 6. A
      // press while a door is moving reverses its direction and keeps the current frame.
      case 1:
        door.Door_State = 3;
        door.Door_Frame = 0;
        break;
      case 2:
        door.Door_State = 4;
        door.Door_Frame = 6;
        break;
      case 3:
        door.Door_State = 4;
        break;
      case 4:
        door.Door_State = 3;
        break;
      // A locked door only reports itself, but it still plays the button sound and ends the scan.
      case 5:
        if (Language == 2)
          Post_Message("Αυτή η πόρτα είναι κλειδωμένη.", 255, 150, 50);
        else
          Post_Message("This door is locked.", 255, 255, 0);
        break;
      default:
        continue;
    }
    snd_play(Sound_Table[Door_Button_Sound], 2, 100);
    return true;
  }
  return false;
}

bool Click_Alcove() {
  if (!Party_Place_Valid() || !Mouse_In(By_Wallset(Alcove_02, Alcove_03))) return false;
  const Cell ahead = Cell_Ahead();
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    Alcove& alcove = Alcoves[Party.Level][slot];
    // An alcove belongs to one wall side, so it must sit on the cell ahead and face the same way
    // as the party.
    if (alcove.X != ahead.X || alcove.Y != ahead.Y || alcove.Facing != Party.Facing) continue;
    // With an empty hand, the first filled entry of Items[0..4] is picked up and its place
    // emptied. A small item in hand goes into the first empty entry.
    if (Holds_Nothing(Held_Item)) {
      for (std::string& item : alcove.Items) {
        if (Holds_Nothing(item)) continue;
        Held_Item = item;
        item = "00";
        Item_Taken_Message();
        return true;
      }
      continue;  // an empty alcove gives nothing
    }
    if (Is_Small_Item(Held_Item)) {
      for (std::string& item : alcove.Items) {
        if (!Holds_Nothing(item)) continue;
        item = Held_Item;
        Held_Item = "00";
        return true;
      }
      Post_In_Language("This alcove is full.", "Αυτή η κόγχη είναι γεμάτη.", 250, 50, 50);
    } else if (Held_Item == "01") {
      Post_In_Language("Big items doesn't fits in small alcove.",
                       "Τα μεγάλα αντικείμενα δεν χωρούν σε μικρή κόγχη.", 250, 50, 50);
    }
  }
  // Once the click is over the alcove rectangle it counts as handled, whether or not any record
  // matched or anything moved.
  return true;
}

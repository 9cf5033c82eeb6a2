// The keypad and the movement pad: quarter turns, steps under the movement
// rules with their sounds and messages, taking a stair, and F12's reload.
#include "core/party_movement.h"

#include <algorithm>
#include <cstdint>

#include "core/adventure_reader.h"
#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"
#include "view/view_tables.h"

namespace {

// Indices into Sound_Table for Play; Make_Step plays step A when Backdrop_Toggle is 1 and step B
// when it is 2, before raising the toggle.
constexpr int Sound_Step_A = 1;     // Step01a.wav
constexpr int Sound_Step_B = 2;     // Step01b.wav
constexpr int Sound_Wall_Hit = 3;   // Wall_hit.wav
constexpr int Sound_Stairs = 10;    // Stairs.wav

// Step_Kind values index the columns of Travel, so their order must stay forward, back, strafe
// left, strafe right.
enum Step_Kind { Forward, Back, Strafe_Left, Strafe_Right };
enum Command_Kind { Turn_Left, Turn_Right, Reload, Step };

// One row per input: Key_Index picks the key in Command_Keys, Pad the button in Pad_Request and
// Move_Pad.Pad_Pressed, and Step_As is read only when Kind is Step.
struct Command {
  Command_Kind Kind;
  int Key_Index;  // into Command_Keys
  int Pad;        // Move_Pad index, -1 for none
  Step_Kind Step_As;
};

// In the order in which they are examined.
constexpr Command Commands[] = {
    {Turn_Left, 4, 4, Forward},    {Turn_Right, 5, 5, Forward},    {Reload, 6, -1, Forward},
    {Step, 0, 0, Forward},         {Step, 1, 1, Back},             {Step, 2, 2, Strafe_Left},
    {Step, 3, 3, Strafe_Right},
};

// Command_Keys order: forward, back, strafe left, strafe right, turn left, turn right, reload.
constexpr int Command_Key_Codes[7] = {Key_Keypad8, Key_Keypad2, Key_Keypad4, Key_Keypad6,
                                      Key_Keypad7, Key_Keypad9, Key_F12};

// Travel_Direction by facing (1..4) and step kind.
constexpr int Travel[5][4] = {
    {0, 0, 0, 0},
    {North, South, West, East},
    {South, North, East, West},
    {West, East, South, North},
    {East, West, North, South},
};
// Row 0 is unused since facings run 1..4; for example facing South (2) turned left gives East and
// turned right gives West.
constexpr int Turned_Left[5] = {0, West, East, South, North};
constexpr int Turned_Right[5] = {0, East, West, North, South};

struct Text {
  const char* English;
  const char* Greek;
};

// Forward and back have fixed texts; a strafe names its direction of travel, which must be 1..4 (0
// gives the empty pair). Facing North and strafing right travels East, so the text ends "from the
// east".
Text Obstacle_Text(Step_Kind kind, int direction) {
  if (kind == Forward) return {"Obstacles blocks your way.", "Εμπόδια φράζουν τον δρόμο σας."};
  if (kind == Back)
    return {"Obstacles blocks your way behinds you.", "Εμπόδια φράζουν τον δρόμο πίσω σας."};
  constexpr Text From[5] = {
      {"", ""},
      {"Obstacles blocks your way from the north.", "Εμπόδια φράζουν τον δρόμο από τα βόρεια."},
      {"Obstacles blocks your way from the south.", "Εμπόδια φράζουν τον δρόμο από τα νότια."},
      {"Obstacles blocks your way from the west.", "Εμπόδια φράζουν τον δρόμο από τα δυτικά."},
      {"Obstacles blocks your way from the east.", "Εμπόδια φράζουν τον δρόμο από τα ανατολικά."}};
  return From[direction];
}

// Chosen as in Obstacle_Text: fixed texts for forward and back, the travel direction for strafes.
Text Closed_Door_Text(Step_Kind kind, int direction) {
  if (kind == Forward) return {"The door is closed.", "Η πόρτα είναι κλειστή."};
  if (kind == Back) return {"There is a closed door behind you.", "Υπάρχει κλειστή πόρτα πίσω σας."};
  constexpr Text To[5] = {
      {"", ""},
      {"There is a closed door to the north.", "Υπάρχει κλειστή πόρτα στα βόρεια."},
      {"There is a closed door to the south.", "Υπάρχει κλειστή πόρτα στα νότια."},
      {"There is a closed door to the west.", "Υπάρχει κλειστή πόρτα στα δυτικά."},
      {"There is a closed door to the east.", "Υπάρχει κλειστή πόρτα στα ανατολικά."}};
  return To[direction];
}

void Say(const Text& text, int red, int green, int blue) {
  Post_In_Language(text.English, text.Greek, red, green, blue);
}

void Play(int number) { snd_play(Sound_Table[number], 2, 100); }

// A refusal: the wall-hit sound and the message; the run ends.
void Refuse(const Text& text, int red, int green, int blue) {
  Play(Sound_Wall_Hit);
  Say(text, red, green, blue);
}

// Fits decors, doors and stairs alike; any record with X and Y fields will do.
template <typename Record>
bool Stands_On(const Record& record, int x, int y) {
  return record.X == x && record.Y == y;
}

template <typename Record>
bool Any_On(const Record (&level)[Slot_Count], int x, int y) {
  // Slots are scanned from 1 up to Slots_Scanned(); slot 0 is never examined.
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot)
    if (Stands_On(level[slot], x, y)) return true;
  return false;
}

// Only starts the stair: the party's position is untouched here, and the destination, flag and
// start tick are stored so that Move_Party ignores input until Stairs_Transition moves the party.
// Any type but 1 shows the going-down text; Make_Step passes only 1 or 2.
void Take_Stair(const Stair& stair) {
  if (stair.Stair_Type == 1) Say({"Going UP...", "Ανεβαίνετε..."}, 250, 200, 50);
  else Say({"Going DOWN...", "Κατεβαίνετε..."}, 250, 200, 50);
  Play(Sound_Stairs);
  Stairs_Transition_Active = 1;
  Stairs_Transition_Start = static_cast<std::int32_t>(ticks_ms());
  Party.Destination_X = stair.Destination_X;
  Party.Destination_Y = stair.Destination_Y;
  Party.Destination_Level = stair.Destination_Level;
  Party.Destination_Facing = stair.Destination_Facing;
}

// One step; true when the run goes on with the next command.
bool Make_Step(Step_Kind kind) {
  // A facing outside 1..4, a level not in play, or a position off 1..30 on the axis of travel
  // returns true without moving.
  if (Party.Facing < North || Party.Facing > East || !Level_In_Play(Party.Level)) return true;
  const int direction = Travel[Party.Facing][kind];
  // The axis of travel is checked, not the facing: facing North and strafing left travels West, so
  // X is tested.
  const int moved = (direction == North || direction == South) ? Party.Y : Party.X;
  if (moved < 1 || moved > 30) return true;

  const int level = Party.Level;
  // View_Facing is indexed by travel direction, so back steps and strafes reach the rear or side
  // neighbour.
  const int x = Party.X + View_Facing[direction].Ahead_X;
  const int y = Party.Y + View_Facing[direction].Ahead_Y;
  // Off the map (only a position never brought into 1..30 gets there): as an obstacle.
  if (!Cell_In_Map(x, y) || Any_On(Animated_Decors[level], x, y) || Any_On(Static_Decors[level], x, y)) {
    Refuse(Obstacle_Text(kind, direction), 250, 200, 50);
    return false;
  }
  // Checks run decors, doors, stairs, then the wall code; the first that blocks gives the message
  // and ends the run. A door on the target cell blocks unless its Door_Frame is 5.
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    const Door& door = Doors[level][slot];
    if (Stands_On(door, x, y) && door.Door_Frame != 5) {
      Refuse(Closed_Door_Text(kind, direction), 250, 200, 50);
      return false;
    }
  }
  for (int slot = 1; slot <= slots; ++slot) {
    const Stair& stair = Stairs[level][slot];
    // A stair counts only when it lies on the target cell, its Facing equals the travel direction
    // and its type is 1 or 2; a forward step takes it, any other step is refused in red, and
    // either way the run ends.
    if (!Stands_On(stair, x, y) || stair.Facing != direction) continue;
    if (stair.Stair_Type != 1 && stair.Stair_Type != 2) continue;
    if (kind == Forward) {
      Take_Stair(stair);
    } else if (stair.Stair_Type == 1) {
      Refuse({"You are entering stairs forwards only.", "Ανεβαίνετε τις σκάλες μόνο προς τα εμπρός."},
             250, 50, 50);
    } else {
      Refuse({"You are entering stairs forwards only.", "Κατεβαίνετε τις σκάλες μόνο προς τα εμπρός."},
             250, 50, 50);
    }
    return false;
  }
  // The target cell's face at the travel direction; only the codes 00 and 05 let the party
  // through.
  const Wall_Code_Text& face = Level_Map[level][x][y][direction];
  if (!(face == "00") && !(face == "05")) {
    Refuse({"You can't go that way.", "Δεν μπορείτε να πάτε από εκεί."}, 255, 255, 0);
    return false;
  }

  if (Backdrop_Toggle == 1) Play(Sound_Step_A);
  if (Backdrop_Toggle == 2) Play(Sound_Step_B);
  // Capped so the counter cannot overflow; Turn raises it the same way.
  if (Backdrop_Toggle < INT32_MAX) ++Backdrop_Toggle;
  Party.X = static_cast<std::int8_t>(x);
  Party.Y = static_cast<std::int8_t>(y);
  return true;
}

// A facing outside 1..4 is left as it is, but the toggle still rises and the compass spin is set
// (1 left, 2 right).
void Turn(const int (&table)[5], int spin) {
  if (Party.Facing >= North && Party.Facing <= East) Party.Facing = static_cast<std::int8_t>(table[Party.Facing]);
  if (Backdrop_Toggle < INT32_MAX) ++Backdrop_Toggle;
  Compass.Spin = static_cast<std::int8_t>(spin);
}

// Performs one command; true when the run goes on with the next command.
bool Perform(const Command& command) {
  // Turns and reload return false and end the run, and only a completed step lets the next
  // matching command be examined; since turns come first in Commands, holding turn left and
  // forward in one frame only turns.
  switch (command.Kind) {
    case Turn_Left: Turn(Turned_Left, 1); return false;
    case Turn_Right: Turn(Turned_Right, 2); return false;
    case Reload:
      Load_Adventure();
      Say({"Adventure.txt File reloaded.", "Το αρχείο Adventure.txt φορτώθηκε ξανά."}, 250, 200, 50);
      return false;
    case Step: return Make_Step(command.Step_As);
  }
  return false;
}

// Clamps into 1..30: 0 becomes 1 and 31 becomes 30.
std::int8_t Into_Floor(int value) { return static_cast<std::int8_t>(std::clamp(value, 1, 30)); }

}  // namespace

void Move_Party() {
  // While a stair is being taken the keys are not read, so Command_Keys keeps its last values and
  // pad requests wait.
  if (Stairs_Transition_Active != 0) return;

  for (int key = 0; key < 7; ++key) Command_Keys[key] = kbd_down(Command_Key_Codes[key]);
  // Keypad 5 acts as a second back key.
  const int second_back = kbd_down(Key_Keypad5);

  // Every held key and pending pad request counts; with no key held the count
  // starts again, so a key acts only in the first frame of its press.
  int held = second_back ? 1 : 0;
  for (const std::int32_t key : Command_Keys) held += key ? 1 : 0;
  if (Command_Keys[6]) Skip_Party_Section = 1;
  // Worked case: KP8 held from rest gives 0+1 = 1, so the step is made; in the next frame, still
  // held, it is 1+1 = 2 and nothing acts. A pad click with no key held resets the count to 0, so
  // it acts. Capped at 127 to fit int8.
  int count = Party.Walking_Count + held;
  for (const std::int8_t request : Pad_Request) count += request ? 1 : 0;
  if (held == 0) count = 0;
  Party.Walking_Count = static_cast<std::int8_t>(std::min(count, 127));

  for (const Command& command : Commands) {
    const bool key_held = Command_Keys[command.Key_Index] != 0 || (command.Pad == 1 && second_back != 0);
    const bool requested = command.Pad >= 0 && Pad_Request[command.Pad] != 0;
    if (!key_held && !requested) continue;
    // The pad button is lit and its request cleared before the Walking_Count check, so a request
    // met while a key is held past its first frame is used up without acting.
    if (command.Pad >= 0) {
      Move_Pad.Pad_Pressed[command.Pad] = 1;
      Move_Pad.Tick = static_cast<std::int32_t>(ticks_ms());
      Pad_Request[command.Pad] = 0;
    }
    if (Party.Walking_Count > 1) return;
    if (!Perform(command)) return;
  }
  // Reached only when no command ended the run, so the clamp is skipped after a turn, reload,
  // refused step or stair.
  Party.X = Into_Floor(Party.X);
  Party.Y = Into_Floor(Party.Y);
}

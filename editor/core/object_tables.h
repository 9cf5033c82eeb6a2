// The party's start and the five object tables: globals for the whole run,
// [level 0..50][slot 0..100], levels 1..50 and slots 1..100 used. A slot is
// free when its X and Y are both 0; a slot in use holds its cell, 1..30 each.
#pragma once

#include "editor/core/code.h"
#include "editor/core/level_tables.h"

namespace Types {

struct Party_Start_Record {
  int X = 0;
  int Y = 0;
  int Level = 0;
  int Direction = 0;  // Facing_Code 1..4

  friend bool operator==(const Party_Start_Record&, const Party_Start_Record&) = default;
};

struct Door {
  int X = 0;
  int Y = 0;
  int Door_Button = 0;       // 1 with a button, 0 without
  int Door_Orientation = 0;  // 1 horizontal, 2 vertical
  Code Door_Kind;            // "01" or "02"
  int Door_Lock = 0;         // 1 unlocked, 5 locked; an unplaced slot holds 0
  int Placed = 0;            // 1 once placed; nothing reads it

  friend bool operator==(const Door&, const Door&) = default;
};

struct Stair {
  int X = 0;
  int Y = 0;
  int Facing = 0;
  int Destination_Facing = 0;
  int Destination_X = 0;
  int Destination_Y = 0;
  int Destination_Level = 0;
  int Stair_Type = 0;  // 1 up, 2 down

  friend bool operator==(const Stair&, const Stair&) = default;
};

struct Alcove {
  int X = 0;
  int Y = 0;
  int Facing = 0;
  Code Items[5];  // item slots 1..5 as Items[0..4]

  friend bool operator==(const Alcove&, const Alcove&) = default;
};

struct Static_Decor {
  int X = 0;
  int Y = 0;
  Code Decor_Code;

  friend bool operator==(const Static_Decor&, const Static_Decor&) = default;
};

struct Animated_Decor {
  int X = 0;
  int Y = 0;
  int Third_Field = 0;  // the defaults write 1; nothing reads or saves it
  Code Decor_Code;

  friend bool operator==(const Animated_Decor&, const Animated_Decor&) = default;
};

constexpr int Levels = Variables::Last_Level + 1;
constexpr int Slots = Variables::Last_Slot + 1;

extern Party_Start_Record Party_Start;
extern Door Doors[Levels][Slots];
extern Stair Stairs[Levels][Slots];
extern Alcove Alcoves[Levels][Slots];
extern Static_Decor Static_Decors[Levels][Slots];
extern Animated_Decor Animated_Decors[Levels][Slots];

// Whether a slot's X and Y mark it free.
template <class Record>
constexpr bool Slot_Free(const Record& r) {
  return r.X == 0 && r.Y == 0;
}

}  // namespace Types

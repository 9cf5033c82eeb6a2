// The game's world: global tables and records that exist for the whole run.
// Every routine reads and writes them in place, by index; nothing copies them.
// Numbers keep the widths of the adventure's fields (signed 8-bit cells,
// levels, facings and codes; signed 32-bit ticks), so a value read from the
// file is stored the way the game has always stored it.
#pragma once

#include <cstdint>
#include <string>

#include "fixed_text.h"

// Table bounds: levels 0..50 (1..50 used), slots 0..100 (1..100 used),
// cells 0..31, sides 0..4 (1..4 used), inventory entries 0..50 (1..50 used).
constexpr int Level_Count = 51;
constexpr int Slot_Count = 101;
constexpr int Map_Size = 32;
constexpr int Side_Count = 5;
constexpr int Inventory_Count = 51;

// Facing_Code: 1 North, 2 South, 3 West, 4 East.
constexpr int North = 1;
constexpr int South = 2;
constexpr int West = 3;
constexpr int East = 4;

using Wall_Code_Text = Fixed_Text<2>;

struct Door {
  std::int8_t X;
  std::int8_t Y;
  std::int32_t Step_Tick;
  std::int8_t Door_Frame;  // 0..6; only frame 5 lets the party in
  std::int8_t Step_Due;
  std::int8_t Door_State;  // 1 closed, 2 open, 3 opening, 4 closing, 5 locked
  std::int8_t Door_Button;  // 1 with a button, 0 without
  std::string Door_Kind;    // "01" or "02"
  std::int8_t Door_Orientation;  // 1 horizontal, 2 vertical
  std::int8_t Sound_Volume;
  std::int8_t Sound_Pan;
  std::int8_t Offset_X;
  std::int8_t Offset_Y;
  int Sound_Channel;  // -1 or 0 before the first sound; the channel snd_play returned
};

struct Door_Blocker {
  std::int8_t X;
  std::int8_t Y;
};

struct Stair {
  std::int8_t X;
  std::int8_t Y;
  std::int8_t Facing;
  std::int8_t Destination_Facing;
  std::int8_t Destination_Level;
  std::int8_t Destination_X;
  std::int8_t Destination_Y;
  std::int8_t Stair_Type;  // 1 up, 2 down
};

struct Alcove {
  std::int32_t X;  // 32-bit here, unlike every other record
  std::int32_t Y;
  std::int8_t Facing;
  std::string Items[5];  // item 1..5 as Items[0..4]
};

struct Static_Decor {
  std::int8_t X;
  std::int8_t Y;
  std::string Decor_Code;
};

struct Animated_Decor {
  std::int8_t X;
  std::int8_t Y;
  std::string Decor_Code;
  std::int8_t Frame;  // 1..8
  std::int32_t Frame_Tick;
  std::int8_t Frame_Due;
};

struct Party_Record {
  std::int8_t X;
  std::int8_t Y;
  std::int8_t Level;
  std::int8_t Facing;
  float Gauge_Value;
  float Gauge_Maximum;
  float Gauge_Percent;
  std::int8_t Walking_Count;
  std::int8_t Destination_X;
  std::int8_t Destination_Y;
  std::int8_t Destination_Level;
  std::int8_t Destination_Facing;
};

struct Player_Record {
  std::string Name;
  std::int8_t Selected;
  float Value;
  float Maximum;
  float Percent;
  std::int8_t Portrait;  // 1 for Player1's picture, 51 for Player2's
  std::string Left_Hand;
  std::string Right_Hand;
};

// ---- Tables -----------------------------------------------------------------

extern Fixed_Text<2> Inventory[Inventory_Count];
extern Wall_Code_Text Level_Map[Level_Count][Map_Size][Map_Size][Side_Count];
extern Fixed_Text<3> Level_Set[Level_Count];
extern std::int8_t Objects_Per_Level;
extern Door Doors[Level_Count][Slot_Count];
extern Door_Blocker Door_Blockers[Level_Count][Slot_Count];
extern Stair Stairs[Level_Count][Slot_Count];
extern Alcove Alcoves[Level_Count][Slot_Count];
extern Static_Decor Static_Decors[Level_Count][Slot_Count];
extern Animated_Decor Animated_Decors[Level_Count][Slot_Count];

// ---- Records and shared values ---------------------------------------------------

extern Party_Record Party;
extern Player_Record Player1;
extern Player_Record Player2;
extern std::int8_t Language;         // 1 English, 2 Greek
extern std::string Current_Wallset;  // the Wallset of the party's level
extern std::int32_t Backdrop_Toggle;  // 1 or 2: next backdrop picture and step sound
extern std::string Held_Item;        // the Item_Code on the mouse cursor

// ---- Routines -----------------------------------------------------------------

// Main, at start-up (and test fixtures): creates every world table zero-filled and
// sets Objects_Per_Level to 100; every record and shared value starts 0 or empty.
void Create_World_Tables();
// Main, once after the screen is open: the new-game defaults.
void Init_New_Game();
// Main, right after Init_New_Game: every level an open floor inside a ring of walls.
void Init_World();
// Main, right after the first Load_Adventure: the four flame pedestals of level 2.
void Place_Fixed_Decors();

// Whether a level, cell or slot taken from data lies inside the tables.
inline bool Level_In_Table(int level) { return level >= 0 && level < Level_Count; }
inline bool Cell_In_Map(int x, int y) { return x >= 0 && x < Map_Size && y >= 0 && y < Map_Size; }
inline bool Slot_In_Table(int slot) { return slot >= 0 && slot < Slot_Count; }
// Whether a level is one the party can stand on (1..50).
inline bool Level_In_Play(int level) { return level >= 1 && level < Level_Count; }
// The slots 1..n that every object scan visits, n kept inside the tables.
inline int Slots_Scanned() {
  return Objects_Per_Level < 0 ? 0 : (Objects_Per_Level < Slot_Count ? Objects_Per_Level : Slot_Count - 1);
}

// The wall map, the graphics set of every level and the editor's own state:
// globals for the whole run, written by the defaults and by map editing, read
// by the map view, the previews, the palettes and the writer.
#pragma once

#include "editor/core/code.h"

namespace Variables {

// Table bounds, both ends included: levels 0..50 (1..50 used), x and y 0..32
// (0..31 used), sides 0..4 (1..4 used, Facing_Code order), slots 0..100.
constexpr int Last_Level = 50;
constexpr int Last_Cell = 32;
constexpr int Last_Side = 4;
constexpr int Last_Slot = 100;

// A whole number that no routine may have written yet; until then it counts
// as 0 in every comparison and conversion (its text is still empty, which the
// column label shows).
struct Maybe_Number {
  int Value = 0;
  bool Has_Value = false;

  constexpr operator int() const { return Value; }
  constexpr Maybe_Number& operator=(int value) {
    Value = value;
    Has_Value = true;
    return *this;
  }
};

// [level][x][y][side] wall codes.
extern Code Level_Map[Last_Level + 1][Last_Cell + 1][Last_Cell + 1][Last_Side + 1];
// [level] graphics set: "02" castle, "03" dungeon ("01" forest is never set).
extern Code Level_Set[Last_Level + 1];

extern int Current_Level;                  // 1..50, the level shown and edited
extern Maybe_Number Cursor_X;              // hover cell column
extern int Cursor_Y;                       // hover cell row
extern Maybe_Number Last_Cursor_X;         // column of the last plain-wall alternation
extern int Last_Cursor_Y;                  // row of the last plain-wall alternation
extern int Plain_Wall_Variant;             // 1 or 2: "01" or "02" for unchecked sides
extern int Selected_Door_Item;             // always 1: the door entry reselected after a refill
extern int Default_Start_Direction;        // 1..4, the properties dialog's direction
extern int Default_Destination_Direction;  // always 0: first item of the stair direction list
extern int Decor_Frame;                    // 0..8, the animated decoration pictures' counter

}  // namespace Variables

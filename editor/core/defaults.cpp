/*
 * Fills the model with its start values. Init_Globals sets the editor state and the graphics sets,
 * runs the properties dialog's load through a hook, then copies the start spinners into
 * Party_Start. Init_All_Levels resets every object slot of levels 1..50 and lays each level's wall
 * ring. Level_Set and Default_Start_Direction are written before the hooks run, so the dialog's
 * load already finds them.
 */
#include "editor/core/defaults.h"

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

using namespace Variables;
using namespace Types;

namespace Inits {

void Init_Globals(const Widget_Steps& steps) {
  Current_Level = 1;
  Plain_Wall_Variant = 1;
  // Every level starts with the castle set "02"; the next line then makes level 2 the one dungeon
  // level.
  for (int level = 1; level <= Last_Level; ++level) Level_Set[level] = "02";
  Level_Set[2] = "03";
  Default_Start_Direction = 1;
  if (steps.Load_Adv_Properties) steps.Load_Adv_Properties();
  const Widget_Steps::Start_Spinners spinners =
      steps.Read_Start_Spinners ? steps.Read_Start_Spinners() : Widget_Steps::Start_Spinners{};
  Party_Start.X = spinners.X;
  Party_Start.Y = spinners.Y;
  Party_Start.Level = spinners.Level;
  // The dialog's load may have changed the direction; take it as it stands now.
  Party_Start.Direction = Default_Start_Direction;
  Selected_Door_Item = 1;
  if (steps.Turn_On_Horizontal_Door) steps.Turn_On_Horizontal_Door();
}

}  // namespace Inits

namespace Init_Levels {

namespace {

// Writes one code to all four sides of a cell, so a ring cell or a floor cell looks the same from
// every direction.
void Set_Cell(int level, int x, int y, const Code& code) {
  for (int side = 1; side <= Last_Side; ++side) Level_Map[level][x][y][side] = code;
}

}  // namespace

void Init_All_Levels() {
  for (int level = 1; level <= Last_Level; ++level) {
    for (int slot = 1; slot <= Last_Slot; ++slot) {
      Door& door = Doors[level][slot];
      door.X = 0;
      door.Y = 0;
      door.Door_Button = 1;
      door.Door_Orientation = 1;
      door.Door_Kind = "01";
      // Door_Lock and Placed stay as they were: 0 until a door is placed.
    }
  }
  for (int level = 1; level <= Last_Level; ++level) {
    for (int slot = 1; slot <= Last_Slot; ++slot) {
      // The fields are in declaration order: X and Y are 0 (slot free), and facing, destination
      // facing, destination X, Y and level, and stair type are all 1.
      Stairs[level][slot] = Stair{0, 0, 1, 1, 1, 1, 1, 1};
    }
  }
  for (int level = 1; level <= Last_Level; ++level) {
    for (int slot = 1; slot <= Last_Slot; ++slot) {
      Alcove& alcove = Alcoves[level][slot];
      alcove.X = 0;
      alcove.Y = 0;
      alcove.Facing = 1;
      for (Code& item : alcove.Items) item = "00";
    }
  }
  for (int level = 1; level <= Last_Level; ++level) {
    for (int slot = 1; slot <= Last_Slot; ++slot) {
      Static_Decors[level][slot] = Static_Decor{0, 0, "00"};
      Animated_Decors[level][slot] = Animated_Decor{0, 0, 1, "00"};
    }
  }
  for (int level = 1; level <= Last_Level; ++level) {
    // x and y stop at 31, so row and column 32 of the table keep their empty code. For example
    // (0,3) gets "02", (4,0) gets "01" and (10,10) gets open floor "00".
    for (int x = 0; x <= 31; ++x) {
      for (int y = 0; y <= 31; ++y) Set_Cell(level, x, y, Start_Wall_Code(x, y));
    }
  }
}

}  // namespace Init_Levels

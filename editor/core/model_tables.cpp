// Storage of the model's globals; each starts empty (texts) or 0 (numbers)
// until the defaults run.
#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

namespace Variables {

Code Level_Map[Last_Level + 1][Last_Cell + 1][Last_Cell + 1][Last_Side + 1];
Code Level_Set[Last_Level + 1];
int Current_Level = 0;
Maybe_Number Cursor_X;
int Cursor_Y = 0;
Maybe_Number Last_Cursor_X;
int Last_Cursor_Y = 0;
int Plain_Wall_Variant = 0;
int Selected_Door_Item = 0;
int Default_Start_Direction = 0;
int Default_Destination_Direction = 0;
int Decor_Frame = 0;

}  // namespace Variables

namespace Types {

Party_Start_Record Party_Start;
Door Doors[Levels][Slots];
Stair Stairs[Levels][Slots];
Alcove Alcoves[Levels][Slots];
Static_Decor Static_Decors[Levels][Slots];
Animated_Decor Animated_Decors[Levels][Slots];

}  // namespace Types

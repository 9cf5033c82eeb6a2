// Painting walls and placing or erasing objects with the mouse on the map.
// The map window's mouse handlers read the controls into a Map_Controls
// snapshot at each event and call Map_Mouse_Move; nothing here draws.
#pragma once

#include <optional>
#include <string>

namespace Map_Editing {

// What the editing routine reads of the windows' controls, named after them;
// the defaults are the controls as start-up leaves them.
// Positions of combo boxes count from 1 (0: no entry selected); indexes of
// list boxes and of Destination_Direction count from 0 (-1: none selected).
struct Map_Controls {
  std::string Selected_Layer_Label;  // Main_Form's layer caption, "WALLS" or "FLOOR"
  int Tools1_SSTab1 = 0;             // 0 walls, 1 doors, 2 stairs, 3 alcoves
  int Tools2_SSTab1 = 0;             // 0 static, 1 animated decorations
  int VScroll1 = 0;                  // Map_Form's scroll bar: the row at the top, 0..19

  // Walls tab. Check states: 0 unchecked, 1 checked, 2 greyed.
  int North_Side = 0;
  int South_Side = 0;
  int West_Side = 0;
  int East_Side = 0;
  int ImageCombo1 = 1;  // wall entry 1..6 -> "01".."06"

  // Doors tab.
  int ImageCombo2 = 1;  // door kind entry 1..2 -> "01", "02"
  bool Horizontal_door = true;
  bool Vertical_door = false;
  int Door_without_button = 0;  // check state
  int Locked_door = 0;          // check state; read even while hidden

  // Stairs tab.
  int ImageCombo3 = 1;  // 1 up, 2 down
  bool Faces_north = true;
  bool Faces_south = false;
  bool Faces_west = false;
  bool Faces_east = false;
  std::string stair_map_x_label = "01";
  std::string stair_map_y_label = "01";
  std::string destination_level_label = "01";
  int Destination_Direction = 0;  // 0..3 -> North, South, West, East

  // Alcoves tab.
  bool Alcove_Faces_North = true;
  bool Alcove_Faces_South = false;
  bool Alcove_Faces_West = false;
  bool Alcove_Faces_East = false;
  int ImageCombo4 = 1;  // item slots 1..5: entry 1 "00", entries 2..6 "02".."06"
  int ImageCombo5 = 1;
  int ImageCombo6 = 1;
  int ImageCombo7 = 1;
  int ImageCombo8 = 1;

  // Floor palette lists (Tools2): entry 0 -> "01".
  int Static_Decor_List = 0;
  int Animated_Decor_List = 0;
};

// A mouse event on the map picture, in the picture's pixels.
struct Map_Mouse_Event {
  int Button = 0;  // a press: the button; a move: the sum held (1 left, 2 right, 4 middle)
  double X = 0;
  double Y = 0;
};

// The Preview_Doors captions a door placement writes; a caption whose control
// has no listed value is not written (left as the label has it).
struct Door_Captions {
  std::optional<std::string> Horizontal_Door_Label;
  std::optional<std::string> Have_Button_Door_Label;
  std::optional<std::string> Locked_Door_Label;
};

struct Map_Edit_Result {
  std::optional<Door_Captions> Placed_Door;  // set when a door was placed
};

// Map_Form.Map_MouseMove, on every move over the map (and beyond its edges
// while a button is held): sets the hover cell, then paints, erases or places
// by layer, tab and button.
Map_Edit_Result Map_Mouse_Move(const Map_Mouse_Event& event, const Map_Controls& controls);

// Map_Form.Map_MouseDown, on a press: handled as a move with that button held.
inline Map_Edit_Result Map_Mouse_Down(const Map_Mouse_Event& event, const Map_Controls& controls) {
  return Map_Mouse_Move(event, controls);
}

// A destination label's caption read as a decimal number ("07" -> 7; no digits -> 0).
int Caption_Number(const std::string& caption);

}  // namespace Map_Editing

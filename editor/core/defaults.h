// The model's two default routines, run once at start-up by Main_Form's load
// handler: Inits::Init_Globals first, then Init_Levels::Init_All_Levels.
#pragma once

#include <functional>

namespace Inits {

// The three start-up steps that touch widgets. Main_Form supplies them; an
// empty hook skips its step (the tests run the model without widgets).
struct Widget_Steps {
  // Loads Adv_Properties: its load handler selects the direction belonging to
  // Default_Start_Direction and writes Party_Start from its controls.
  std::function<void()> Load_Adv_Properties;
  // Reads the dialog's start spinners into X (UpDown2), Y (UpDown3) and Level
  // (UpDown1). Without the hook each reads 1, the spinners' start value.
  struct Start_Spinners {
    int X = 1;
    int Y = 1;
    int Level = 1;
  };
  std::function<Start_Spinners()> Read_Start_Spinners;
  // Turns Tools1's option button Horizontal_door on.
  std::function<void()> Turn_On_Horizontal_Door;
};

// Main_Form's load handler, once, after laying out the child windows: the
// editor state, Level_Set and Party_Start, with the widget steps in their places.
void Init_Globals(const Widget_Steps& steps = {});

}  // namespace Inits

namespace Init_Levels {

// The start code of every side of cell (x, y), 0..31: open floor inside a
// ring whose plain wall alternates with the cell's position along it. The
// game builds the same map for every level the file does not carry.
constexpr const char* Start_Wall_Code(int x, int y) {
  if (x == 0 || x == 31) return y % 2 == 0 ? "01" : "02";
  if (y == 0 || y == 31) return x % 2 == 0 ? "01" : "02";
  return "00";
}

// Main_Form's load handler, right after Init_Globals: the object tables' start
// fields and the wall map of levels 1..50 (open floor inside a ring of walls).
void Init_All_Levels();

}  // namespace Init_Levels

// The interface panels around the view: backdrop, gargoyle and party gauge,
// inventory bar, movement pad, torch and compass, with their panel records.
#pragma once

#include <cstdint>

struct Move_Pad_Record {
  std::int8_t Pad_Pressed[6];  // 0 forward, 1 back, 2 strafe left, 3 strafe right, 4 turn left, 5 turn right
  std::int8_t Pad_Hover[6];
  std::int32_t Tick;
  std::int8_t Due;
};

struct Compass_Record {
  std::int8_t Frame;  // 1..24: 1 North, 7 East, 13 South, 19 West
  std::int32_t Step_Tick;
  std::int8_t Step_Due;
  std::int8_t Spin;  // 0 still, 1 counter-clockwise, 2 clockwise
};

struct Torch_Record {
  std::int8_t Life;  // 80 at start
  std::int32_t Tick;
  std::int8_t Step_Due;
  std::int8_t Flame_Frame;  // 1..4
  std::int8_t Sub_Counter;  // 0..99
};

struct Gargoyle_Record {
  std::int32_t Reroll_Tick;
  std::int8_t Gargoyle_Frame;  // 0..4
  std::int8_t Reroll_Due;
};

struct Inventory_Record {
  std::int32_t Tick;
  std::int8_t Due;
  std::int8_t Inventory_Arrow;     // 0 none, 1 left, 2 right
  std::int8_t Inventory_Position;  // 1..45: the entry shown in the leftmost slot
};

constexpr int Visible_Slots = 6;  // inventory entries shown at once

extern Move_Pad_Record Move_Pad;
extern Compass_Record Compass;
extern Torch_Record Torch;
extern Gargoyle_Record Gargoyle;
extern Inventory_Record Inventory_Bar;

// Render_Frame, first: the floor and ceiling behind the view.
void Draw_Backdrop();
// Render_Frame, after the frame picture: the gargoyle and the party gauge.
void Draw_Gargoyle_Gauge();
// Draw_Gargoyle_Gauge: the party gauge's bar, filled from the bottom by percent.
void Draw_Vertical_Bar(float percent);
// Render_Frame, after the panel pictures, in this order.
void Draw_Inventory();
void Draw_Move_Pad();
void Draw_Torch();
void Draw_Compass();
// Load_Adventure and Stairs_Transition, once the party's facing is set: the
// compass turns toward it, one way or the other at random, unless it shows it.
void Turn_Compass_To_Facing();

// The demo adventure that the build installs as the game's "Adventure.txt": its
// records, built from the drawings of its five levels.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace demo {

constexpr int Level_Total = 5;  // the file carries the maps of levels 1 to 5
constexpr int Map_Cells = 32;

// Facing codes as the file writes them: 1 North, 2 South, 3 West, 4 East.
enum Facing { North = 1, South = 2, West = 3, East = 4 };

struct Party_Start {
  int Level, X, Y, Facing;
};

struct Door_Record {
  int Level, Slot, X, Y;
  int Orientation;  // 1 horizontal (a north-south passage), 2 vertical
  bool Button;
  bool Locked;
  std::string Kind;  // "01" or "02"
};

struct Stair_Record {
  int Level, Slot, X, Y, Facing;
  int Destination_X, Destination_Y, Destination_Level, Destination_Facing;
  int Type;  // 1 up, 2 down
};

struct Alcove_Record {
  int Level, Slot, X, Y, Facing;
  std::array<std::string, 5> Items;
};

struct Decor_Record {
  int Level, Slot, X, Y;
  std::string Code;
};

// Four wall codes per cell, by side 1..4 (index 0..3).
using Cell_Sides = std::array<std::string, 4>;
using Level_Cells = std::array<std::array<Cell_Sides, Map_Cells>, Map_Cells>;  // [x][y]

struct Adventure {
  Party_Start Party{};
  // Levels 1..5 as 0..4. On the heap: clang 14 crashes trying to evaluate
  // twenty thousand strings in place as a constant.
  std::vector<Level_Cells> Maps = std::vector<Level_Cells>(Level_Total);
  std::vector<Door_Record> Doors;
  std::vector<Stair_Record> Stairs;
  std::vector<Alcove_Record> Alcoves;
  std::vector<Decor_Record> Static_Decors;
  std::vector<Decor_Record> Animated_Decors;
};

// grvk_demogen and the tests: the demo from its drawings; throws
// std::logic_error naming the cell when a drawing breaks a rule of its legend.
Adventure Build_Demo_Adventure();

// One level drawn a character a cell (the legend is in demo_levels.cpp).
struct Level_Drawing {
  std::array<const char*, Map_Cells> Rows;
  int Height;  // stairs climb from a lower height to a higher one
  std::vector<std::array<const char*, 5>> Alcove_Items;  // per alcove, in reading order
};
// Build_Demo_Adventure, and the tests with broken drawings: the building rules
// on any five drawings.
Adventure Build_Adventure(const std::array<Level_Drawing, Level_Total>& levels);

// Build_Demo_Adventure and the tests: the demo's own five drawings.
const std::array<Level_Drawing, Level_Total>& Demo_Levels();

}  // namespace demo

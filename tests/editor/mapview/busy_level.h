// The busiest level the map view draws: every cell painted with a mix of wall
// codes, 100 objects of each kind, and one of each kind on one cell.
#pragma once

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

namespace busy_level {

// The cell holding one object of each kind.
constexpr int Hover_X = 9;
constexpr int Hover_Y = 6;

// Fills `level` of the model tables (defaults already run).
inline void Fill(int level) {
  using namespace Variables;
  using namespace Types;
  static const char* const codes[7] = {"00", "01", "02", "03", "04", "05", "06"};
  // Rooms of floor with walls between, windows, buttons, fake walls and hangings.
  for (int x = 0; x <= 31; ++x) {
    for (int y = 0; y <= 31; ++y) {
      const bool ring = x == 0 || y == 0 || x == 31 || y == 31;
      const bool wall = ring || x % 8 == 0 || (y % 7 == 0 && x % 8 != 4);
      for (int side = 1; side <= 4; ++side) {
        const char* code = "00";
        if (wall) code = codes[1 + (x * 3 + y * 5 + side) % 6];
        Level_Map[level][x][y][side] = code;
      }
    }
  }
  // 100 objects per kind over rows 1..30, offset per kind so kinds overlap only
  // in a few cells; slot 100 of every kind stands on the hover cell.
  int slot = 1;
  for (int i = 0; slot <= 99; ++i) {
    const int x = 1 + (i * 7) % 30;
    const int y = 1 + (i * 11 + i / 30) % 30;
    // Cells of the five kinds: door, stair, alcove, static, animated.
    const int cells[5][2] = {{x, y},
                             {1 + (x + 3) % 30, 1 + (y + 5) % 30},
                             {1 + (x + 11) % 30, 1 + (y + 2) % 30},
                             {1 + (x + 17) % 30, 1 + (y + 13) % 30},
                             {1 + (x + 23) % 30, 1 + (y + 19) % 30}};
    bool on_hover = false;
    for (const auto& c : cells) on_hover = on_hover || (c[0] == Hover_X && c[1] == Hover_Y);
    if (on_hover) continue;
    Doors[level][slot] = Door{x, y, i % 2, 1 + i % 2, i % 3 ? "01" : "02", i % 4 ? 1 : 5, 1};
    Stairs[level][slot] =
        Stair{cells[1][0], cells[1][1], 1 + i % 4, 1 + (i / 4) % 4, 1 + i % 30, 1 + i % 29, 1 + i % 50, 1 + i % 2};
    Alcoves[level][slot] = Alcove{cells[2][0], cells[2][1], 1 + (i + 1) % 4, {"02", "00", "06", "03", "00"}};
    Static_Decors[level][slot] = Static_Decor{cells[3][0], cells[3][1], "01"};
    Animated_Decors[level][slot] = Animated_Decor{cells[4][0], cells[4][1], 1, "01"};
    ++slot;
  }
  Doors[level][100] = Door{Hover_X, Hover_Y, 1, 2, "02", 5, 1};
  Stairs[level][100] = Stair{Hover_X, Hover_Y, 3, 2, 7, 25, 12, 2};
  Alcoves[level][100] = Alcove{Hover_X, Hover_Y, 4, {"02", "04", "06", "05", "03"}};
  Static_Decors[level][100] = Static_Decor{Hover_X, Hover_Y, "01"};
  Animated_Decors[level][100] = Animated_Decor{Hover_X, Hover_Y, 1, "01"};
  Party_Start = Party_Start_Record{4, 3, level, 4};
}

}  // namespace busy_level

// The adventure text file, the only thing the game reads of the editor's
// work: the party's start, the walls of levels 1..5 and every object of the
// 50 levels, in fixed columns with CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace Adventure_File {

// Why a save was refused: a field of the model holds a value the file has no
// form for (a line of the wrong width would shift every later record).
struct Refusal {
  std::string
      Kind;  // "party start", "wall", "door", "stair", "alcove", "static decoration", "animated decoration"
  int Level = 0;        // 0 for the party start
  int Slot = 0;         // 0 for the party start and the walls
  std::string Field;    // the field's name
  std::string Message;  // the whole explanation, for the author
};

struct Write_Result {
  bool Written = false;  // false: refused, Bytes empty
  std::string Bytes;     // the whole file, printable ASCII and CR LF
  Refusal Refused;
};

// Save_Adv's save button, before the file is touched: the whole file from the
// model, or the first field that has no form in it.
Write_Result Write_Adventure_File();

// Save_Adv after a save: the levels 6..50 whose walls differ from the map the
// game builds for levels the file does not carry (their walls are not saved).
std::vector<int> Levels_With_Unsaved_Walls();

}  // namespace Adventure_File

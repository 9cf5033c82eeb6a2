// Reading "Adventure.txt" into the party's start, levels 1 to 5 of the map and
// the object tables.
#pragma once

#include <cstdint>
#include <string>

struct File;

// The level and slot last read by one of the five lists, kept between reads.
struct List_Cursor {
  std::int8_t Level;
  std::int8_t Slot;
};
// Which list a cursor belongs to.
enum List_Kind { List_Doors, List_Stairs, List_Alcoves, List_Static_Decors, List_Animated_Decors };

extern std::int8_t Skip_Party_Section;  // while 1 the "[PARTY]" section is passed over
extern std::uint8_t Read_Buffer[2048];
extern List_Cursor List_Cursors[5];  // by List_Kind
extern std::string Dummy_line;
extern std::string Debug_line01;
extern std::string Debug_line02;
extern std::string Debug_line03;
extern std::string Debug_line04;

// Main at start-up, and Move_Party on F12.
void Load_Adventure();
// Load_Adventure, for every fixed-width field: count bytes through Read_Buffer as
// text (cut at a zero byte), or the empty text when fewer came.
std::string Read_Chars(File* file, int count);

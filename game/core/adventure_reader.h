// Reading "Adventure.txt" into the party's start, levels 1 to 5 of the map and
// the object tables.
#pragma once

#include <cstdint>
#include <string>

extern std::int8_t Skip_Party_Section;  // while 1 the "[PARTY]" section is passed over
extern std::uint8_t Read_Buffer[2048];
extern std::string Dummy_line;
extern std::string Debug_line01;
extern std::string Debug_line02;
extern std::string Debug_line03;
extern std::string Debug_line04;

// Main at start-up, and Move_Party on F12.
void Load_Adventure();

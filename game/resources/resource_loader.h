// Loading every sprite, sound and font behind the loading screen.
#pragma once

#include <cstdint>

extern std::uint8_t Resources_Loaded;  // 1 after the first run: the status line reads "Reloading."

// Main, at start-up and after every lost screen: fills Sprite_Table and Sound_Table
// from the packages and creates fonts 1 and 2; returns 0.
int Load_Game_Resources();

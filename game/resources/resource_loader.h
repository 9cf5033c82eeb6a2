// Loading every sprite, sound and font behind the loading screen.
#pragma once

#include <cstdint>
#include <string>

extern std::uint8_t Resources_Loaded;  // 1 after the first run: the status line reads "Reloading."
extern std::string Font_Folder;        // the font steps' folder; nothing sets it

// Main, at start-up and after every lost screen: fills Sprite_Table and Sound_Table
// from the packages and creates fonts 1 and 2; returns 0.
int Load_Game_Resources();

// Load_Game_Resources, at its fonts stage: the font-file steps for "*.fon" and
// "*.ttf". The fonts come by face name from the system's font configuration, so
// there is no file to register; each returns 0.
int Install_Fon_Fonts(const std::string& name);
int Install_Ttf_Fonts(const std::string& name);

// Putting the demo into the game's working folder without ever overwriting an
// adventure that someone placed there.
#pragma once

#include <filesystem>
#include <string>

namespace demo {

enum class Install_Result { Installed, Unchanged, Kept_Own_Adventure };

// grvk_demogen at every build: demo_copy is the demo as last written by the
// build, adventure the game's "Adventure.txt". The adventure is (re)written
// when it is missing, empty (the game creates it so when it starts without
// one), or still the demo of an earlier build; any other content is the
// player's own adventure and is kept. demo_copy always ends up holding text.
// Files are written only when their bytes change.
Install_Result Install_Demo(const std::string& text, const std::filesystem::path& demo_copy,
                            const std::filesystem::path& adventure);

// Install_Demo and the tests: a whole file's bytes; empty when it is missing.
std::string Read_Whole_File(const std::filesystem::path& path);
// grvk_demogen and Install_Demo: writes a whole file unless it already holds
// exactly these bytes; false on failure.
bool Write_If_Changed(const std::filesystem::path& path, const std::string& bytes);

}  // namespace demo

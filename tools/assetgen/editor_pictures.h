// The adventure editor's built-in pictures: every picture the editor draws,
// with the name it is addressed by, written as PNG files and a Qt resource
// list that the editor embeds.
#pragma once

#include <string>
#include <vector>

#include "image.h"

struct Editor_Picture {
  std::string Name;    // for example "Wallset_02_03"
  std::string Beside;  // the game's package showing the same things ("" when none)
  Image Picture;
};

// The generator: every editor picture, drawn on all cores, in a fixed order.
std::vector<Editor_Picture> Editor_Pictures();

// The generator: writes NAME.png for each picture and pictures.qrc (each under
// the prefix /pictures) into dir. A file is rewritten only when its bytes
// change, and the list whenever any picture changed, so the build redoes only
// what depends on a change. False with a message when a file cannot be written.
bool Write_Editor_Pictures(const std::string& dir, const std::vector<Editor_Picture>& pictures,
                           std::string& error);

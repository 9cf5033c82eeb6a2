// The adventure text file of an adventure: the party, the maps of levels 1 to
// 5 and the five object lists, every line ended by CR LF.
#pragma once

#include <string>

#include "demo_adventure.h"

namespace demo {

// grvk_demogen and the tests: the whole file, records sorted by level and slot.
std::string Adventure_Text(const Adventure& adventure);

}  // namespace demo

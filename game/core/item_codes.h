// The six items by their Item_Code, as the panels and the cursor show them.
#pragma once

#include <string_view>

// The Sprite_Id of the item's icon ("01" is 10100 .. "06" is 10600), or 0 for
// any other text, which shows nothing.
inline long Item_Icon(std::string_view code) {
  if (code.size() != 2 || code[0] != '0' || code[1] < '1' || code[1] > '6') return 0;
  return 10'000 + 100 * (code[1] - '0');
}

// "00" and a text never written hold nothing.
inline bool Holds_Nothing(std::string_view code) { return code.empty() || code == "00"; }

// Which interface picture a catalogue name stands for.
#include <cctype>
#include <cstdlib>

#include "interface_art.h"

namespace {

// Takes its own copy and lowercases it byte by byte; each char is cast to unsigned char before
// std::tolower, because a negative char value would be undefined behaviour there.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The pad buttons in index order, as their picture names begin.
const char* const Pad_Names[6] = {"up_arrow", "down_arrow", "left_arrow", "right_arrow", "tleft_arrow",
                                  "tright_arrow"};

}  // namespace

// Lowercases the name, requires a ".bmp" ending, then tries the stems in a fixed order; on the
// first match it assigns the picture to out and returns true, and on every false return out is
// left untouched.
bool Render_Interface_Picture(const std::string& entry_name, Image& out) {
  const std::string name = Lower(entry_name);
  // The size check demands at least one character before ".bmp", so ".bmp" alone is rejected.
  if (name.size() < 5 || name.substr(name.size() - 4) != ".bmp") return false;
  const std::string stem = name.substr(0, name.size() - 4);

  // The comma expression assigns first and then yields true as the return value.
  if (stem == "loading_bar") return out = Loading_Bar_Picture(), true;
  if (stem == "background2b") return out = Frame_Picture(), true;
  if (stem == "panel") return out = Panel_Picture(), true;
  if (stem == "upper") return out = Upper_Picture(), true;
  if (stem == "hand") return out = Cursor_Picture(), true;
  if (stem == "arrows") return out = Move_Pad_Picture(), true;
  if (stem == "lhand" || stem == "rhand") return out = Empty_Hand_Picture(stem == "rhand"), true;
  if (stem == "black") return out = Placeholder_Picture("Black"), true;
  if (stem == "red") return out = Placeholder_Picture("Red"), true;
  if (stem == "disabled_hand") return out = Placeholder_Picture("Disabled_Hand"), true;
  // The last character gives the slot number: "inventory_slot2" yields 2.
  if (stem == "inventory_slot1" || stem == "inventory_slot2")
    return out = Inventory_Bar_Picture(stem.back() - '0'), true;
  if (stem.rfind("inventory_click_", 0) == 0 && (stem.back() == '1' || stem.back() == '2')) {
    // Skips the 16-character "inventory_click_" prefix and drops the trailing digit:
    // "inventory_click_left1" gives "left".
    const std::string side = stem.substr(16, stem.size() - 17);
    if (side != "left" && side != "right") return false;
    return out = Inventory_Arrow_Picture(side == "right", stem.back() == '2'), true;
  }
  // A button's bare name draws it with true, and its "_s" variant draws it with false; b is the
  // button's index in Pad_Names.
  for (int b = 0; b < 6; ++b) {
    const std::string base = Pad_Names[b];
    if (stem == base) return out = Pad_Button_Picture(b, true), true;
    if (stem == base + "_s") return out = Pad_Button_Picture(b, false), true;
  }
  // COMP_{D}{n}: frame n of a quarter, 15 degrees apart, clockwise from D.
  if (stem.size() == 7 && stem.rfind("comp_", 0) == 0 && stem[6] >= '1' && stem[6] <= '6') {
    const std::string quarters = "nesw";
    const auto q = quarters.find(stem[5]);
    if (q == std::string::npos) return false;
    // "comp_e3" gives q = 1, so the angle is 90 + 2 * 15 = 120.
    return out = Compass_Picture(static_cast<int>(q) * 90 + (stem[6] - '1') * 15), true;
  }
  if (stem == "torch00") return out = Torch_Holder_Picture(), true;
  if (stem.size() == 8 && stem.rfind("torch", 0) == 0 && Digit(stem[5]) && Digit(stem[6]) &&
      stem[7] >= 'a' && stem[7] <= 'd') {
    // "torch05c" gives band 5 and frame 3.
    const int band = (stem[5] - '0') * 10 + (stem[6] - '0');
    if (band < 1 || band > 8) return false;
    return out = Torch_Flame_Picture(band, stem[7] - 'a' + 1), true;
  }
  // "gargoyle1b" gives 'b' - 'a' = 1, the raised-wing frame.
  if (stem == "gargoyle1a" || stem == "gargoyle1b") return out = Gargoyle_Picture(stem.back() - 'a'), true;
  if (stem.size() == 8 && stem.rfind("face01", 0) == 0 && (stem[6] == '1' || stem[6] == '2') &&
      (stem[7] == 'm' || stem[7] == 'f'))
    return out = Portrait_Picture(stem[7] == 'f', stem[6] - '0'), true;
  // Item{II}, and the numbered Item{II}_{pp} that nothing draws: copies of the icon.
  if (stem.rfind("item", 0) == 0 && stem.size() >= 6 && Digit(stem[4]) && Digit(stem[5]) &&
      (stem.size() == 6 || (stem.size() == 9 && stem[6] == '_' && Digit(stem[7]) && Digit(stem[8])))) {
    // Any "_pp" suffix is ignored, so "item05_03" draws the same icon as "item05".
    const int item = (stem[4] - '0') * 10 + (stem[5] - '0');
    if (item < 1 || item > 6) return false;
    return out = Item_Icon_Picture(item), true;
  }
  return false;
}

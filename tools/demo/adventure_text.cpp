// Writing an adventure in the game's fixed-column text form.
#include "adventure_text.h"

#include <algorithm>
#include <cstdio>

namespace demo {

namespace {

// Every line ends with CR LF, including the blank lines between sections.
constexpr const char* Line_End = "\r\n";

// The value is zero-padded to at least two digits; a value of 100 still prints all three.
std::string Two_Digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string Three_Digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", value);
  return text;
}

const char* Facing_Token(char prefix, int facing) {
  // Facings 1 to 4 map to N, S, W and E with the given prefix. Facing 0 yields an empty token.
  static const char* const f[] = {"", "fN", "fS", "fW", "fE"};
  static const char* const d[] = {"", "dN", "dS", "dW", "dE"};
  return prefix == 'f' ? f[facing] : d[facing];
}

// For example, level 1, slot 7, x 3 and y 12 give "01:007:03:12".
std::string Common_Fields(int level, int slot, int x, int y) {
  return Two_Digits(level) + ":" + Three_Digits(slot) + ":" + Two_Digits(x) + ":" + Two_Digits(y);
}

template <typename Record>
std::vector<Record> Sorted(std::vector<Record> records) {
  // The records are sorted on a copy, by level then slot. Because the sort is stable, records with
  // equal keys keep their input order.
  std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    return a.Level != b.Level ? a.Level < b.Level : a.Slot < b.Slot;
  });
  return records;
}

template <typename Record, typename Line>
void Write_List(std::string& out, const char* name, const std::vector<Record>& records, Line line) {
  // Each list is written as a [NAME] header, one line per record, then [END_NAME] and a blank
  // line.
  out += std::string("[") + name + "]" + Line_End;
  for (const Record& record : Sorted(records)) out += line(record) + Line_End;
  out += std::string("[END_") + name + "]" + Line_End + Line_End;
}

std::string Decor_Line(const Decor_Record& d) {
  return Common_Fields(d.Level, d.Slot, d.X, d.Y) + ":" + d.Code;
}

}  // namespace

std::string Adventure_Text(const Adventure& adventure) {
  std::string out;
  out += std::string("[PARTY]") + Line_End;
  out += "Start Level:" + Two_Digits(adventure.Party.Level) + Line_End;
  out += "Position X:" + Two_Digits(adventure.Party.X) + Line_End;
  out += "Position Y:" + Two_Digits(adventure.Party.Y) + Line_End;
  // The direction is written unpadded, unlike the other party fields.
  out += "Direction:" + std::to_string(adventure.Party.Facing) + Line_End;
  out += Line_End;

  out += std::string("[LEVELS]") + Line_End;
  // Each map is written row by row, with y outer and x inner. Each cell's codes are joined with no
  // separator, and a blank line follows each level.
  for (const Level_Cells& cells : adventure.Maps) {
    for (int y = 0; y < Map_Cells; ++y) {
      for (int x = 0; x < Map_Cells; ++x)
        for (const std::string& code : cells[x][y]) out += code;
      out += Line_End;
    }
    out += Line_End;
  }

  Write_List(out, "DOORS", adventure.Doors, [](const Door_Record& d) {
    // An Orientation of 1 gives H; any other value gives V.
    return Common_Fields(d.Level, d.Slot, d.X, d.Y) + ":" + (d.Orientation == 1 ? "H" : "V") + ":" +
           (d.Button ? "wB" : "nB") + ":" + (d.Locked ? "Lo" : "uL") + ":" + d.Kind;
  });
  Write_List(out, "STAIRS", adventure.Stairs, [](const Stair_Record& s) {
    return Common_Fields(s.Level, s.Slot, s.X, s.Y) + ":" + Facing_Token('f', s.Facing) + ":" +
           Two_Digits(s.Destination_X) + ":" + Two_Digits(s.Destination_Y) + ":" +
           Two_Digits(s.Destination_Level) + ":" + Facing_Token('d', s.Destination_Facing) + ":" +
           (s.Type == 1 ? "tU" : "tD");
  });
  Write_List(out, "ALCOVES", adventure.Alcoves, [](const Alcove_Record& a) {
    std::string line =
        Common_Fields(a.Level, a.Slot, a.X, a.Y) + ":" + Facing_Token('f', a.Facing) + ":";
    // Exactly five item slots are written, joined by dots, so empty items leave adjacent dots.
    for (std::size_t k = 0; k < 5; ++k) line += (k ? "." : "") + a.Items[k];
    return line;
  });
  Write_List(out, "STATIC_DECORS", adventure.Static_Decors, Decor_Line);
  Write_List(out, "ANIMATED_DECORS", adventure.Animated_Decors, Decor_Line);
  return out;
}

}  // namespace demo

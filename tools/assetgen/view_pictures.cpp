// Render_View_Picture: the picture of a view entry of the catalogue, by name.
#include <cctype>
#include <string>
#include <vector>

#include "image.h"
#include "view_families.h"

namespace viewart {

namespace {

// Matches a name against a pattern in which '#' stands for a digit and '@'
// for a lower-case letter; each run of '#' and each '@' is one group.
bool Match(const std::string& name, const char* pattern, std::vector<std::string>& groups) {
  // Walks pattern and name in step, so a name shorter or longer than the pattern fails. For
  // example, "W##_##_##.bmp" against "W02_05_13.bmp" gives the groups "02", "05" and "13".
  groups.clear();
  std::size_t i = 0;
  for (const char* p = pattern; *p; ++p, ++i) {
    if (i >= name.size()) return false;
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (*p == '#') {
      if (!std::isdigit(c)) return false;
      // A '#' opens a new group only at the start of the pattern or after a character other than
      // '#', so consecutive digits gather into one string.
      if (p == pattern || p[-1] != '#') groups.emplace_back();
      groups.back() += name[i];
    } else if (*p == '@') {
      if (!std::islower(c)) return false;
      groups.emplace_back(1, name[i]);
    } else if (*p != name[i]) {
      return false;
    }
  }
  // Rejects names that have characters left over past the end of the pattern.
  return i == name.size();
}

bool Is_Set(const std::string& s) { return s == "02" || s == "03"; }

// Maps 'a'..last to 0.. and any other first letter to -1: with last 'c', "b" gives 1 and "d" gives
// -1.
int Letter_Index(const std::string& letter, char last) {
  const char c = letter[0];
  return c >= 'a' && c <= last ? c - 'a' : -1;
}

// Side positions give nullptr here, so door and decoration names can name only front positions.
const View_Place* Front_Place(const std::string& code) {
  const View_Place* place = Find_Place(code);
  return place && place->Front ? place : nullptr;
}

// Maps the codes 04, 10 and 15 to object rows 1, 2 and 3; every other code gives 0, which the
// caller rejects.
int Row_Of_Code(const std::string& code) {
  if (code == "04") return 1;
  if (code == "10") return 2;
  if (code == "15") return 3;
  return 0;
}

}  // namespace

}  // namespace viewart

// Tries the patterns in turn. A name that matches one and passes its checks is rendered into out
// and gives true. A name that matches but fails the checks inside a block gives false at once,
// without trying the later patterns.
bool Render_View_Picture(const std::string& name, Image& out) {
  using namespace viewart;
  std::vector<std::string> g;
  if (Match(name, "Backdrop##@.bmp", g) && Is_Set(g[0]) && Letter_Index(g[1], 'b') >= 0) {
    Render_Backdrop(g[0], g[1] == "b", out);
    return true;
  }
  if (Match(name, "W##_##_##.bmp", g) && Is_Set(g[0])) {
    // The wall code must be 1..6; stoi sees exactly two digits here.
    const int code = std::stoi(g[1]);
    const View_Place* place = Find_Place(g[2]);
    if (code < 1 || code > 6 || !place) return false;
    Render_Wall(g[0], code, *place, out);
    return true;
  }
  if (Match(name, "No_Button##@.bmp", g) && Is_Set(g[0]) && Letter_Index(g[1], 'c') >= 0) {
    // The letters a..c become the object rows 1..3 of the overlay.
    Render_No_Button(g[0], Letter_Index(g[1], 'c') + 1, out);
    return true;
  }
  if (Match(name, "door_mech##.bmp", g) && Is_Set(g[0])) {
    Render_Door_Mech(g[0], out);
    return true;
  }
  if (Match(name, "D##_##_##@.bmp", g) && Is_Set(g[0])) {
    const View_Place* place = Front_Place(g[2]);
    // Only the door kinds 01 and 02 and the letters a..e pass; the letter goes on as a character.
    if ((g[1] != "01" && g[1] != "02") || !place || Letter_Index(g[3], 'e') < 0) return false;
    Render_Door(g[0], std::stoi(g[1]), *place, g[3][0], out);
    return true;
  }
  if (Match(name, "ST##_##@.bmp", g) && Is_Set(g[0])) {
    const View_Place* place = Find_Place(g[1]);
    if (!place || (g[2] != "u" && g[2] != "d")) return false;
    Render_Stair(g[0], *place, g[2] == "u", out);
    return true;
  }
  if (Match(name, "AL_Item##_##.bmp", g)) {
    // Items 2..6 only, and only at one of the three row codes.
    const int item = std::stoi(g[0]), row = Row_Of_Code(g[1]);
    if (item < 2 || item > 6 || row == 0) return false;
    Render_Alcove_Item(item, row, out);
    return true;
  }
  if (Match(name, "AL##_##.bmp", g) && Is_Set(g[0])) {
    const View_Place* place = Find_Place(g[1]);
    if (!place) return false;
    Render_Alcove(g[0], *place, out);
    return true;
  }
  if (Match(name, "SDecor01_##.bmp", g)) {
    const View_Place* place = Front_Place(g[0]);
    if (!place) return false;
    Render_Statue(*place, out);
    return true;
  }
  if (Match(name, "ADecor01_##@.bmp", g)) {
    const View_Place* place = Front_Place(g[0]);
    if (!place || Letter_Index(g[1], 'h') < 0) return false;
    // The letters a..h become 0..7.
    Render_Flame_Pedestal(*place, Letter_Index(g[1], 'h'), out);
    return true;
  }
  return false;
}

// Building the demo's records from its drawings: wall codes by character, the
// facing of alcoves and stairs and the orientation of doors from their floor
// neighbours, slots in reading order, stairs paired by their digit.
#include "demo_adventure.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace demo {

namespace {

// The game sets these four flame pedestals of level 2 itself, in slots 1 to 4;
// the file lists them the same way so a reload keeps them where they stand.
struct Fixed_Pedestal {
  int X, Y;
};
constexpr Fixed_Pedestal Fixed_Pedestals[] = {{6, 18}, {1, 14}, {8, 11}, {1, 12}};
constexpr int Fixed_Pedestal_Level = 2;

[[noreturn]] void Fail(int level, int x, int y, const std::string& why) {
  throw std::logic_error("level " + std::to_string(level) + ", cell (" + std::to_string(x) + "," +
                         std::to_string(y) + "): " + why);
}

bool Is_Stair(char c) { return c >= '1' && c <= '9'; }
bool Is_Door(char c) { return c == 'D' || c == 'E' || c == 'N' || c == 'L'; }
// Where the party can stand: in front of an alcove or a stair.
bool Is_Standing(char c) { return c == '.' || c == 'P'; }
// What holds a door in place on two opposite sides.
bool Is_Solid(char c) {
  return c == '#' || c == '+' || c == 'w' || c == 't' || c == 'S' || c == 'A' || Is_Stair(c);
}

// The wall code of all four sides of a cell drawn as c.
const char* Wall_Code(char c) {
  switch (c) {
    case '#':
      return "01";
    case '+':
      return "02";
    case 'w':
      return "03";
    case 'S':
      return "04";
    case 'F':
      return "05";
    case 't':
      return "06";
    case 'A':
      return "01";
    default:
      return Is_Stair(c) ? "01" : "00";
  }
}

struct Drawing_View {
  const Level_Drawing& Drawing;
  int Level;
  char At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Map_Cells || y >= Map_Cells) return '#';
    return Drawing.Rows[static_cast<std::size_t>(y)][x];
  }
};

// An alcove or a stair opens toward its one floor neighbour: the party stands
// there and looks at it.
int Open_Facing(const Drawing_View& view, int x, int y) {
  int facing = 0;
  int found = 0;
  const struct {
    int Dx, Dy, Facing;
  } neighbours[] = {{0, 1, North}, {0, -1, South}, {1, 0, West}, {-1, 0, East}};
  for (const auto& n : neighbours) {
    if (Is_Standing(view.At(x + n.Dx, y + n.Dy))) {
      facing = n.Facing;
      ++found;
    }
  }
  if (found != 1) Fail(view.Level, x, y, "needs exactly one floor neighbour to open toward");
  return facing;
}

// A door across a north-south passage is seen face-on from the north and the
// south (1); across a west-east passage from the west and the east (2).
int Door_Orientation(const Drawing_View& view, int x, int y) {
  const bool west_east_solid = Is_Solid(view.At(x - 1, y)) && Is_Solid(view.At(x + 1, y));
  const bool north_south_solid = Is_Solid(view.At(x, y - 1)) && Is_Solid(view.At(x, y + 1));
  if (west_east_solid && !north_south_solid) return 1;
  if (north_south_solid && !west_east_solid) return 2;
  Fail(view.Level, x, y, "a door needs walls on exactly two opposite sides");
}

int Opposite(int facing) {
  switch (facing) {
    case North:
      return South;
    case South:
      return North;
    case West:
      return East;
    default:
      return West;
  }
}

// The cell in front of an open side, where the party stands to take a stair.
void Front_Cell(int x, int y, int facing, int& fx, int& fy) {
  fx = x;
  fy = y;
  switch (facing) {
    case North:
      ++fy;
      break;
    case South:
      --fy;
      break;
    case West:
      ++fx;
      break;
    default:
      --fx;
      break;
  }
}

struct Stair_End {
  int Level, X, Y, Facing, Height;
};

}  // namespace

Adventure Build_Adventure(const std::array<Level_Drawing, Level_Total>& levels) {
  Adventure adventure;
  int party_count = 0;
  std::map<char, std::vector<Stair_End>> stair_ends;

  for (int index = 0; index < Level_Total; ++index) {
    const int level = index + 1;
    const Drawing_View view{levels[static_cast<std::size_t>(index)], level};
    for (int y = 0; y < Map_Cells; ++y) {
      const char* row = view.Drawing.Rows[static_cast<std::size_t>(y)];
      if (row == nullptr || std::strlen(row) != Map_Cells)
        Fail(level, 0, y, "a row must be 32 cells wide");
    }
    int door_slot = 0, alcove_slot = 0, static_slot = 0;
    int animated_slot = level == Fixed_Pedestal_Level ? 4 : 0;
    std::size_t alcove_count = 0;

    for (int y = 0; y < Map_Cells; ++y) {
      for (int x = 0; x < Map_Cells; ++x) {
        const char c = view.At(x, y);
        if (std::strchr("#+wtSF.PDENLAaf", c) == nullptr && !Is_Stair(c))
          Fail(level, x, y, std::string("unknown character '") + c + "'");
        const bool border = x == 0 || y == 0 || x == Map_Cells - 1 || y == Map_Cells - 1;
        if (border && !Is_Solid(c)) Fail(level, x, y, "the outer ring must be wall");
        if (border && (c == 'A' || Is_Stair(c)))
          Fail(level, x, y, "objects stand on cells 1 to 30");

        Cell_Sides& sides = adventure.Maps[static_cast<std::size_t>(index)][x][y];
        sides.fill(Wall_Code(c));

        if (c == 'P') {
          adventure.Party = {level, x, y, North};
          ++party_count;
        } else if (Is_Door(c)) {
          adventure.Doors.push_back({level, ++door_slot, x, y, Door_Orientation(view, x, y),
                                     c != 'N', c == 'L', c == 'E' || c == 'L' ? "02" : "01"});
        } else if (c == 'A') {
          if (alcove_count >= view.Drawing.Alcove_Items.size())
            Fail(level, x, y, "an alcove without its items");
          const auto& items = view.Drawing.Alcove_Items[alcove_count++];
          Alcove_Record alcove{level, ++alcove_slot, x, y, Open_Facing(view, x, y), {}};
          for (std::size_t k = 0; k < 5; ++k) {
            const std::string item = items[k];
            // The sword is a big item: no alcove takes it.
            if (item != "00" && (item < "02" || item > "06" || item.size() != 2))
              Fail(level, x, y, "alcove items are 00 or 02 to 06");
            alcove.Items[k] = item;
          }
          adventure.Alcoves.push_back(alcove);
        } else if (Is_Stair(c)) {
          stair_ends[c].push_back({level, x, y, Open_Facing(view, x, y), view.Drawing.Height});
        } else if (c == 'a') {
          adventure.Static_Decors.push_back({level, ++static_slot, x, y, "01"});
        } else if (c == 'f') {
          int slot = 0;
          if (level == Fixed_Pedestal_Level)
            for (int k = 0; k < 4; ++k)
              if (Fixed_Pedestals[k].X == x && Fixed_Pedestals[k].Y == y) slot = k + 1;
          adventure.Animated_Decors.push_back(
              {level, slot != 0 ? slot : ++animated_slot, x, y, "01"});
        }
      }
    }
    if (alcove_count != view.Drawing.Alcove_Items.size())
      Fail(level, 0, 0, "more alcove item lists than alcoves");
    if (level == Fixed_Pedestal_Level)
      for (const Fixed_Pedestal& p : Fixed_Pedestals)
        if (view.At(p.X, p.Y) != 'f')
          Fail(level, p.X, p.Y, "the game keeps a flame pedestal here; draw it");
  }
  if (party_count != 1) Fail(0, 0, 0, "exactly one party start 'P'");

  for (const auto& [digit, ends] : stair_ends) {
    if (ends.size() != 2 || ends[0].Level == ends[1].Level || ends[0].Height == ends[1].Height)
      Fail(ends[0].Level, ends[0].X, ends[0].Y,
           std::string("stair ") + digit + " needs one partner on a level of another height");
    for (int k = 0; k < 2; ++k) {
      const Stair_End& from = ends[static_cast<std::size_t>(k)];
      const Stair_End& to = ends[static_cast<std::size_t>(1 - k)];
      // Arrive in front of the partner stair, turned away from it.
      int arrive_x = 0, arrive_y = 0;
      Front_Cell(to.X, to.Y, to.Facing, arrive_x, arrive_y);
      adventure.Stairs.push_back({from.Level, 0, from.X, from.Y, from.Facing, arrive_x, arrive_y,
                                  to.Level, Opposite(to.Facing), to.Height > from.Height ? 1 : 2});
    }
  }
  // Stair slots in reading order of each level, as for the other objects.
  std::stable_sort(adventure.Stairs.begin(), adventure.Stairs.end(),
                   [](const Stair_Record& a, const Stair_Record& b) {
                     if (a.Level != b.Level) return a.Level < b.Level;
                     return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
                   });
  int previous_level = 0, slot = 0;
  for (Stair_Record& stair : adventure.Stairs) {
    slot = stair.Level == previous_level ? slot + 1 : 1;
    previous_level = stair.Level;
    stair.Slot = slot;
  }
  return adventure;
}

Adventure Build_Demo_Adventure() { return Build_Adventure(Demo_Levels()); }

}  // namespace demo

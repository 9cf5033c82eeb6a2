// The adventure reader: whole header lines find the sections, the party lines
// are taken by position and column, the map and the object lists by fixed counts.
#include "core/adventure_reader.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "core/interface_panels.h"
#include "core/world_state.h"
#include "platform/platform.h"

namespace {

constexpr const char* Adventure_Path = "Adventure.txt";

// Numbers keep the low 8 bits when stored in a signed byte field.
std::int8_t Byte(std::int32_t value) { return static_cast<std::int8_t>(value); }

bool In_Range(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// count characters of a whole line from a column counted from 1; past its end, empty.
std::string Column_Text(const std::string& line, std::size_t column, std::size_t count) {
  if (line.size() < column) return {};
  return line.substr(column - 1, count);
}

struct Token {
  const char* Text;
  std::int8_t Value;
};
constexpr std::initializer_list<Token> Facing_Tokens = {
    {"fN", North}, {"fS", South}, {"fW", West}, {"fE", East}};
constexpr std::initializer_list<Token> Destination_Tokens = {
    {"dN", North}, {"dS", South}, {"dW", West}, {"dE", East}};

// A text equal to none of the tokens leaves the field as it was.
void Take_Token(std::int8_t& field, const std::string& text, std::initializer_list<Token> tokens) {
  for (const Token& token : tokens) {
    if (text == token.Text) {
      field = token.Value;
      return;
    }
  }
}

// The five party lines. A position on the map's edge (0 or 31) is taken as read:
// movement brings it onto the floor. A value off the map, or a level or facing the
// party cannot take, is not taken.
void Read_Party(File* file) {
  std::string lines[5];
  for (auto& line : lines) line = file_read_line(file);
  const std::int32_t level = str_to_int(Column_Text(lines[0], 13, 2));
  const std::int32_t x = str_to_int(Column_Text(lines[1], 12, 2));
  const std::int32_t y = str_to_int(Column_Text(lines[2], 12, 2));
  const std::int32_t facing = str_to_int(Column_Text(lines[3], 11, 1));
  if (In_Range(level, 1, 50)) Party.Level = Byte(level);
  if (In_Range(x, 0, Map_Size - 1)) Party.X = Byte(x);
  if (In_Range(y, 0, Map_Size - 1)) Party.Y = Byte(y);
  if (In_Range(facing, North, East)) Party.Facing = Byte(facing);
  if (Level_In_Table(Party.Level)) Current_Wallset = Level_Set[Party.Level].Str();
}

// Levels 1 to 5, one row a line, the line ends and the empty line after each level counted in.
void Read_Levels(File* file) {
  for (int level = 1; level <= 5; ++level) {
    for (int y = 0; y < Map_Size; ++y) {
      for (int x = 0; x < Map_Size; ++x)
        for (int side = 1; side <= 4; ++side) Level_Map[level][x][y][side] = Read_Chars(file, 2);
      Read_Chars(file, 2);
    }
    Read_Chars(file, 2);
  }
}

// One record line after its level field: every field behind a one-character
// separator, then the two-character line end.
template <std::size_t N>
std::array<std::string, N> Read_Record(File* file, const std::array<int, N>& widths) {
  std::array<std::string, N> fields;
  for (std::size_t i = 0; i < N; ++i) {
    Read_Chars(file, 1);
    fields[i] = Read_Chars(file, widths[i]);
  }
  Read_Chars(file, 2);
  return fields;
}

// Record lines until a level that reads as 0. fields[0] is the slot; store
// writes the record and returns false to pass over a line it cannot place.
template <std::size_t N, typename Store>
void Read_List(File* file, List_Kind kind, const std::array<int, N>& widths, Store store) {
  List_Cursor& cursor = List_Cursors[kind];
  for (;;) {
    const std::int32_t level = str_to_int(Read_Chars(file, 2));
    if (level == 0) {
      cursor.Level = 0;
      return;
    }
    const auto fields = Read_Record(file, widths);
    const std::int32_t slot = str_to_int(fields[0]);
    // A line naming a place outside the tables is read whole and dropped.
    if (!In_Range(level, 1, 50) || !Slot_In_Table(slot)) continue;
    if (!store(level, slot, fields)) continue;
    cursor.Level = Byte(level);
    cursor.Slot = Byte(slot);
  }
}

void Read_Doors(File* file) {
  Read_List(file, List_Doors, std::array{3, 2, 2, 1, 2, 2, 2},
            [](int level, int slot, const auto& f) {
              Door& door = Doors[level][slot];
              door.X = Byte(str_to_int(f[1]));
              door.Y = Byte(str_to_int(f[2]));
              Take_Token(door.Door_Orientation, f[3], {{"H", 1}, {"V", 2}});
              Take_Token(door.Door_Button, f[4], {{"wB", 1}, {"nB", 0}});
              Take_Token(door.Door_State, f[5], {{"uL", 1}, {"Lo", 5}});
              if (f[6] == "01" || f[6] == "02") door.Door_Kind = f[6];
              return true;
            });
}

void Read_Stairs(File* file) {
  Read_List(file, List_Stairs, std::array{3, 2, 2, 2, 2, 2, 2, 2, 2},
            [](int level, int slot, const auto& f) {
              // A stair must lead to a level that exists.
              const std::int32_t destination_level = str_to_int(f[6]);
              if (!In_Range(destination_level, 1, 50)) return false;
              Stair& stair = Stairs[level][slot];
              stair.X = Byte(str_to_int(f[1]));
              stair.Y = Byte(str_to_int(f[2]));
              Take_Token(stair.Facing, f[3], Facing_Tokens);
              stair.Destination_X = Byte(str_to_int(f[4]));
              stair.Destination_Y = Byte(str_to_int(f[5]));
              stair.Destination_Level = Byte(destination_level);
              Take_Token(stair.Destination_Facing, f[7], Destination_Tokens);
              Take_Token(stair.Stair_Type, f[8], {{"tU", 1}, {"tD", 2}});
              return true;
            });
}

void Read_Alcoves(File* file) {
  Read_List(file, List_Alcoves, std::array{3, 2, 2, 2, 2, 2, 2, 2, 2},
            [](int level, int slot, const auto& f) {
              Alcove& alcove = Alcoves[level][slot];
              alcove.X = str_to_int(f[1]);
              alcove.Y = str_to_int(f[2]);
              Take_Token(alcove.Facing, f[3], Facing_Tokens);
              for (int item = 0; item < 5; ++item) alcove.Items[item] = f[4 + item];
              return true;
            });
}

template <typename Decor>
void Store_Decor(Decor& decor, const std::array<std::string, 4>& f) {
  decor.X = Byte(str_to_int(f[1]));
  decor.Y = Byte(str_to_int(f[2]));
  decor.Decor_Code = f[3];
}

void Read_Static_Decors(File* file) {
  Read_List(file, List_Static_Decors, std::array{3, 2, 2, 2},
            [](int level, int slot, const auto& f) {
              Store_Decor(Static_Decors[level][slot], f);
              return true;
            });
}

void Read_Animated_Decors(File* file) {
  Read_List(file, List_Animated_Decors, std::array{3, 2, 2, 2},
            [](int level, int slot, const auto& f) {
              Animated_Decor& decor = Animated_Decors[level][slot];
              Store_Decor(decor, f);
              decor.Frame = 1;
              return true;
            });
}

void Leave_Debug_Values() {
  Dummy_line = std::to_string(List_Cursors[List_Stairs].Level);
  const List_Cursor& decor = List_Cursors[List_Static_Decors];
  Debug_line01 = std::to_string(decor.Level);
  Debug_line02 = std::to_string(decor.Slot);
  if (Level_In_Table(decor.Level) && Slot_In_Table(decor.Slot)) {
    const Static_Decor& entry = Static_Decors[decor.Level][decor.Slot];
    Debug_line03 = std::to_string(entry.X);
    Debug_line04 = std::to_string(entry.Y);
  }
}

}  // namespace

std::string Read_Chars(File* file, int count) {
  if (count <= 0 || count > static_cast<int>(sizeof Read_Buffer)) return {};
  if (file_read(file, Read_Buffer, count) != count) return {};
  const auto* chars = reinterpret_cast<const char*>(Read_Buffer);
  return std::string(chars, strnlen(chars, static_cast<std::size_t>(count)));
}

void Load_Adventure() {
  // A missing file is created empty; one that cannot be opened reads as empty.
  File* file = file_open_rw(Adventure_Path);
  while (file && !file_eof(file)) {
    const std::string line = file_read_line(file);
    if (line == "[PARTY]" && Skip_Party_Section == 0) Read_Party(file);
    if (line == "[LEVELS]") Read_Levels(file);
    if (line == "[DOORS]") Read_Doors(file);
    if (line == "[STAIRS]") Read_Stairs(file);
    if (line == "[ALCOVES]") Read_Alcoves(file);
    if (line == "[STATIC_DECORS]") Read_Static_Decors(file);
    if (line == "[ANIMATED_DECORS]") Read_Animated_Decors(file);
  }
  Turn_Compass_To_Facing();
  Leave_Debug_Values();
  file_close(file);
}

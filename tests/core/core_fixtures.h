// Fixtures of the core tests: a fresh world in a temporary working folder, an
// adventure file built the way the editor writes one, a solid BMP image, and
// the state blocks that grvk_replay prints.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/world_state.h"
#include "platform/headless.h"
#include "resources/resource_tables.h"

namespace core_test {

// Stands the party on a cell of a level, facing one way (what most play tests start from).
inline void Place_Party(int level, int x, int y, int facing) {
  Party.Level = static_cast<std::int8_t>(level);
  Party.X = static_cast<std::int8_t>(x);
  Party.Y = static_cast<std::int8_t>(y);
  Party.Facing = static_cast<std::int8_t>(facing);
}

// A new empty folder that is the working folder while the object lives.
class Temp_Folder {
 public:
  Temp_Folder() {
    std::random_device seed;
    Path = std::filesystem::temp_directory_path() /
           ("grvk_core_" + std::to_string(getpid()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(Path);
    Previous = std::filesystem::current_path();
    std::filesystem::current_path(Path);
  }
  ~Temp_Folder() {
    std::error_code ignored;
    std::filesystem::current_path(Previous, ignored);
    std::filesystem::remove_all(Path, ignored);
  }
  Temp_Folder(const Temp_Folder&) = delete;
  Temp_Folder& operator=(const Temp_Folder&) = delete;

  std::filesystem::path Path;
  std::filesystem::path Previous;
};

inline void Write_File(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string Read_File(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The world as the start sequence leaves it before the adventure is read.
inline void Fresh_World() {
  headless_enable();
  Create_World_Tables();
  Create_Resource_Tables();
  Init_New_Game();
  Init_World();
}

// An adventure file as the editor writes it (CR LF line ends): the party
// section, five levels of "00" with optional painted sides, and the five lists.
struct Adventure_Text {
  std::array<std::string, 4> Party = {"Start Level:01", "Position X:01", "Position Y:01", "Direction:1"};
  struct Side {
    int Level, X, Y, Side;
    std::string Code;
  };
  std::vector<Side> Sides;
  std::vector<std::string> Doors, Stairs, Alcoves, Static_Decors, Animated_Decors;

  std::string Text() const {
    std::string out = "[PARTY]\r\n";
    for (const auto& line : Party) out += line + "\r\n";
    out += "\r\n[LEVELS]\r\n";
    for (int level = 1; level <= 5; ++level) {
      for (int y = 0; y < 32; ++y) {
        std::string row(256, '0');
        for (const Side& s : Sides)
          if (s.Level == level && s.Y == y) row.replace(8 * s.X + 2 * s.Side - 2, 2, s.Code);
        out += row + "\r\n";
      }
      out += "\r\n";
    }
    const auto list = [&out](const char* name, const std::vector<std::string>& lines) {
      out += std::string("[") + name + "]\r\n";
      for (const auto& line : lines) out += line + "\r\n";
      out += std::string("[END_") + name + "]\r\n\r\n";
    };
    list("DOORS", Doors);
    list("STAIRS", Stairs);
    list("ALCOVES", Alcoves);
    list("STATIC_DECORS", Static_Decors);
    list("ANIMATED_DECORS", Animated_Decors);
    return out;
  }
};

// A 24-bit BMP of width x height in one colour (0xRRGGBB).
inline std::vector<std::uint8_t> Solid_Bmp(int width, int height, std::uint32_t colour) {
  const int row = (width * 3 + 3) & ~3;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
  std::vector<std::uint8_t> bmp(54 + pixels, 0);
  const auto put32 = [&bmp](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(y * row + x * 3);
      bmp[at] = static_cast<std::uint8_t>(colour);
      bmp[at + 1] = static_cast<std::uint8_t>(colour >> 8);
      bmp[at + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
  return bmp;
}

using Game_State = std::map<std::string, std::string>;

// The output of every "state" command of a replay, in order, as key and value.
inline std::vector<Game_State> State_Blocks(const std::string& out) {
  std::vector<Game_State> blocks;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    if (key == "party.x") blocks.emplace_back();
    if (!blocks.empty()) blocks.back()[key] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  return blocks;
}

}  // namespace core_test

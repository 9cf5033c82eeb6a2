// A whole headless frame at the busiest view: every position of the view holds
// every element it can draw (decorations, a door without a button, a stair, an
// alcove with five items, a wall), and every slot of every table is in use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/platform/media_fixtures.h"
#include "core/game_main.h"
#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/resource_loader.h"
#include "resources/resource_tables.h"
#include "view/first_person_view.h"

namespace {

constexpr int Level = 1;
constexpr int Party_X = 10, Party_Y = 20;

// Without generated packages: a 1 x 1 picture under every id of the catalogue,
// so the figure is the view's own work and not the blitting.
void Load_Fake_Pictures() {
  const fixture::Bytes bmp = fixture::Bmp(1, 1, 24, {0x1E140A});
  for (const Catalogue_Entry& entry : Catalogue())
    if (entry.Kind == Resource_Kind::Picture && !Sprite_Table[entry.Number])
      Sprite_Table[entry.Number] = spr_load_mem(bmp.data(), bmp.size());
}

struct Slots {
  int Doors = 1, Stairs = 1, Alcoves = 1, Static = 1, Animated = 1;
};

void Place_Alcove(Slots& s, int x, int y, int facing) {
  Alcove& a = Alcoves[Level][s.Alcoves++];
  a.X = x;
  a.Y = y;
  a.Facing = static_cast<std::int8_t>(facing);
  for (int k = 0; k < 5; ++k) a.Items[k] = "0" + std::to_string(k + 2);
}

void Build_Busy_Level() {
  Current_Wallset = "02";
  Backdrop_Toggle = 1;
  Party.Level = Level;
  Party.X = Party_X;
  Party.Y = Party_Y;
  Party.Facing = North;
  for (int x = 0; x < Map_Size; ++x)
    for (int y = 0; y < Map_Size; ++y)
      for (int side = 1; side <= 4; ++side) Level_Map[Level][x][y][side] = "01";

  Slots s;
  for (int ahead = 0; ahead <= 3; ++ahead)
    for (int right = -2; right <= 2; ++right) {
      const int x = Party_X + right, y = Party_Y - ahead;
      const auto cx = static_cast<std::int8_t>(x), cy = static_cast<std::int8_t>(y);
      if (ahead == 0) {
        if (right == 0) {  // the own cell: a door along the line of sight
          Door& d = Doors[Level][s.Doors++];
          d.X = cx;
          d.Y = cy;
          d.Door_Orientation = 2;
          d.Door_Kind = "01";
        } else if (right == -1 || right == 1) {
          const int side = right < 0 ? West : East;
          Stairs[Level][s.Stairs++] = {cx, cy, static_cast<std::int8_t>(side), 0, 0, 0, 0, 2};
          Place_Alcove(s, x, y, side);
        }
        continue;
      }
      Animated_Decor& ad = Animated_Decors[Level][s.Animated++];
      ad.X = cx;
      ad.Y = cy;
      ad.Decor_Code = "01";
      ad.Frame = 5;
      Static_Decors[Level][s.Static++] = {cx, cy, "01"};
      Door& d = Doors[Level][s.Doors++];
      d.X = cx;
      d.Y = cy;
      d.Door_Orientation = 1;
      d.Door_Button = 0;
      d.Door_Kind = "01";
      d.Door_Frame = 3;
      Stairs[Level][s.Stairs++] = {cx, cy, North, 0, 0, 0, 0, 1};
      Place_Alcove(s, x, y, North);
      if (right != 0) Place_Alcove(s, x, y, right < 0 ? West : East);
    }

  // Every other slot in use, somewhere the party does not look.
  for (; s.Doors < Slot_Count; ++s.Doors) Doors[Level][s.Doors].X = Doors[Level][s.Doors].Y = 2;
  for (; s.Stairs < Slot_Count; ++s.Stairs) Stairs[Level][s.Stairs].X = Stairs[Level][s.Stairs].Y = 2;
  for (; s.Alcoves < Slot_Count; ++s.Alcoves) Alcoves[Level][s.Alcoves].X = Alcoves[Level][s.Alcoves].Y = 2;
  for (; s.Static < Slot_Count; ++s.Static) Static_Decors[Level][s.Static] = {2, 2, "01"};
  for (; s.Animated < Slot_Count; ++s.Animated) {
    Animated_Decors[Level][s.Animated].X = Animated_Decors[Level][s.Animated].Y = 2;
    Animated_Decors[Level][s.Animated].Decor_Code = "01";
  }
}

bool Packages_Built() {
  for (const std::string& package : Catalogue_Packages())
    if (!std::filesystem::exists(std::filesystem::path(GRVK_RUN_DIR) / package)) return false;
  return true;
}

// The pictures in use: the generated ones when the build made them.
const char* Set_Up() {
  static const char* pictures = nullptr;
  if (pictures) return pictures;
  headless_enable();
  scr_init();
  scr_open(640, 480, 32, "Grimvault", 0, 75);
  Create_World_Tables();
  Create_Resource_Tables();
  Init_New_Game();
  if (Packages_Built()) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(GRVK_RUN_DIR);
    Load_Game_Resources();
    std::filesystem::current_path(previous);
    pictures = "generated pictures";
  } else {
    Load_Fake_Pictures();
    pictures = "1x1 fake pictures";
  }
  Build_Busy_Level();
  return pictures;
}

// The whole frame as the spine draws it, world steps included.
void BM_View_Frame(benchmark::State& state) {
  state.SetLabel(Set_Up());
  for (auto _ : state) {
    Render_Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_View_Frame)->Unit(benchmark::kMicrosecond);

// The view alone.
void BM_Draw_View(benchmark::State& state) {
  state.SetLabel(Set_Up());
  for (auto _ : state) {
    Draw_View(Party.Facing);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Draw_View)->Unit(benchmark::kMicrosecond);

}  // namespace

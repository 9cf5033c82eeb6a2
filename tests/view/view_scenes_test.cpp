// Scenes drawn through the real view with the generated pictures, written as PNG
// pictures for looking at: corridors, junctions, doors, alcoves, stairs and
// decorations, in both wall sets. Skipped while the packages are not built.
// To refresh the committed ones:
//   GRVK_SCENES_DIR=$PWD/docs/scenes ctest --test-dir build -R View_Scenes
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/interface_panels.h"
#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "resources/catalogue.h"
#include "resources/resource_loader.h"
#include "resources/resource_tables.h"
#include "view/first_person_view.h"

namespace {

namespace fs = std::filesystem;

// A plan seen from above, north up; the party stands at '^' looking north.
//   '#' solid rock: every side a wall ('3', '4', '6': a window or drain, a secret
//       button, a tapestry instead of a plain wall)
//   '.' floor; 'S' a statue and 'F' a flame pedestal on the floor
//   'D' a door with a button, 'd' one without (face-on along a north-south way)
//   'A' an alcove with five items, 'U' a stair up, 'V' a stair down, each opening
//       toward the floor next to it, as the stamping walls them in every frame
//   '=' the party's own cell holding a door along the line of sight
struct Scene {
  const char* Name;
  std::vector<std::string> Plan;
  int Door_Frame = 0;
};

const Scene Scenes[] = {
    {"corridor", {"#####", "#####", "##.##", "##.##", "##^##"}},
    {"junction", {"##.##", "##.##", ".....", "##.##", "##^##"}},
    {"room", {".....", ".....", ".....", "..^.."}},
    {"door_closed", {"##.##", "##.##", "##D##", "##^##"}, 0},
    {"door_quarter", {"##.##", "##.##", "##D##", "##^##"}, 2},
    {"door_half", {"##.##", "##.##", "##D##", "##^##"}, 3},
    {"door_three_quarters", {"##.##", "##.##", "##D##", "##^##"}, 4},
    {"door_open", {"##.##", "##.##", "##D##", "##^##"}, 5},
    {"door_no_button", {"##.##", "##.##", "##d##", "##^##"}},
    {"doors_near", {".....", ".....", ".ddd.", "..^.."}},
    {"doors_middle", {".....", "ddddd", ".....", "..^.."}},
    {"doors_far", {"ddddd", ".....", ".....", "..^.."}},
    {"door_mech", {"##.##", "##.##", "##.##", "##=##"}},
    {"alcove", {"#####", "#####", "##A##", "##^##"}},
    {"alcoves_middle", {"#####", "AAAAA", ".....", "..^.."}},
    {"alcoves_far", {"AAAAA", ".....", ".....", "..^.."}},
    {"alcoves_beside", {"#####", "##.##", "#A.A#", "#A^A#"}},
    {"alcoves_beside_far", {"#A.A#", "#A.A#", "##.##", "##^##"}},
    {"stairs_up", {"#####", "##U##", "##.##", "##^##"}},
    {"stairs_down", {"#####", "#####", "##V##", "##^##"}},
    {"stairs_beside", {"##.##", "##.##", "#U^V#"}},
    {"stairs_middle", {"#####", "UUVVU", ".....", "..^.."}},
    {"stairs_far", {"UVUVU", ".....", ".....", "..^.."}},
    {"decorations", {"#####", ".S.F.", "..F..", "..^.."}},
    {"decorations_far", {"SFSFS", ".F.S.", ".....", "..^.."}},
    {"wall_kinds", {"##4##", "#3.6#", "##.##", "##^##"}},
};

constexpr int Level = 1;
constexpr int Left = 8, Top = 8;  // where the plan lies on the level
constexpr int Crop_Left = 12, Crop_Top = 65, Crop_Width = 368, Crop_Height = 236;

bool Packages_Built() {
  for (const std::string& package : Catalogue_Packages())
    if (!fs::exists(fs::path(GRVK_RUN_DIR) / package)) return false;
  return true;
}

bool Solid(char c) { return c != '.' && c != '^' && c != '=' && c != 'S' && c != 'F' && c != 'D' && c != 'd'; }

char At(const Scene& scene, int x, int y) {
  if (y < 0 || y >= static_cast<int>(scene.Plan.size()) || x < 0 ||
      x >= static_cast<int>(scene.Plan[static_cast<std::size_t>(y)].size()))
    return '#';
  return scene.Plan[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// The facing of a party that looks at this cell from a floor cell next to it.
int Seen_From_Floor(const Scene& scene, int x, int y) {
  if (!Solid(At(scene, x, y + 1))) return North;
  if (!Solid(At(scene, x + 1, y))) return West;
  if (!Solid(At(scene, x - 1, y))) return East;
  return South;
}

void Build(const Scene& scene) {
  Create_World_Tables();
  Party.Level = Level;
  Backdrop_Toggle = 1;
  // Rock everywhere, plain walls "01" and "02" alternating as the border ring does.
  for (int x = 0; x < Map_Size; ++x)
    for (int y = 0; y < Map_Size; ++y)
      for (int side = 1; side <= 4; ++side) Level_Map[Level][x][y][side] = (x + y) % 2 ? "02" : "01";

  int doors = 1, stairs = 1, alcoves = 1, statues = 1, flames = 1;
  for (int py = 0; py < static_cast<int>(scene.Plan.size()); ++py)
    for (int px = 0; px < static_cast<int>(scene.Plan[static_cast<std::size_t>(py)].size()); ++px) {
      const char c = At(scene, px, py);
      const int x = Left + px, y = Top + py;
      const auto cx = static_cast<std::int8_t>(x), cy = static_cast<std::int8_t>(y);
      if (!Solid(c))
        for (int side = 1; side <= 4; ++side) Level_Map[Level][x][y][side] = "00";
      const int facing = Seen_From_Floor(scene, px, py);
      switch (c) {
        case '^':
        case '=':
          Party.X = cx;
          Party.Y = cy;
          Party.Facing = North;
          if (c == '=') {
            Door& door = Doors[Level][doors++];
            door.X = cx;
            door.Y = cy;
            door.Door_Orientation = 2;
            door.Door_Kind = "01";
          }
          break;
        case 'D':
        case 'd': {
          Door& door = Doors[Level][doors++];
          door.X = cx;
          door.Y = cy;
          door.Door_Orientation = 1;
          door.Door_Button = c == 'D';
          door.Door_Kind = (px % 2) ? "02" : "01";
          door.Door_Frame = static_cast<std::int8_t>(scene.Door_Frame);
          break;
        }
        case 'S':
          Static_Decors[Level][statues++] = {cx, cy, "01"};
          break;
        case 'F': {
          Animated_Decor& flame = Animated_Decors[Level][flames++];
          flame.X = cx;
          flame.Y = cy;
          flame.Decor_Code = "01";
          flame.Frame = static_cast<std::int8_t>(1 + (px + py) % 8);
          break;
        }
        case 'A': {
          Alcove& alcove = Alcoves[Level][alcoves++];
          alcove.X = x;
          alcove.Y = y;
          alcove.Facing = static_cast<std::int8_t>(facing);
          for (int k = 0; k < 5; ++k) alcove.Items[k] = "0" + std::to_string(2 + k);
          Level_Map[Level][x][y][facing] = "99";
          break;
        }
        case 'U':
        case 'V':
          Stairs[Level][stairs++] = {cx, cy, static_cast<std::int8_t>(facing), 0, 0, 0, 0,
                                     static_cast<std::int8_t>(c == 'U' ? 1 : 2)};
          Level_Map[Level][x][y][facing] = "99";
          break;
        case '3':
        case '4':
        case '6':
          for (int side = 1; side <= 4; ++side) Level_Map[Level][x][y][side] = std::string("0") + c;
          break;
      }
    }
}

TEST(View_Scenes, Write_The_Scenes_Of_Both_Wall_Sets) {
  if (!Packages_Built()) GTEST_SKIP() << "the generated packages are not in " << GRVK_RUN_DIR;
  const char* dir = std::getenv("GRVK_SCENES_DIR");
  const fs::path out = dir ? fs::path(dir) : fs::path(GRVK_RUN_DIR).parent_path() / "scenes";
  fs::create_directories(out);

  headless_enable();
  ASSERT_NE(scr_init(), 0);
  ASSERT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  const fs::path previous = fs::current_path();
  fs::current_path(GRVK_RUN_DIR);
  Create_Resource_Tables();
  Create_World_Tables();
  Init_New_Game();
  Load_Game_Resources();
  fs::current_path(previous);

  for (const auto& [set, set_name] : {std::pair{"02", "castle"}, std::pair{"03", "dungeon"}})
    for (const Scene& scene : Scenes) {
      Build(scene);
      Current_Wallset = set;
      draw_target_screen();
      draw_begin();
      draw_box(0, 0, Screen_Width, Screen_Height, rgb(0, 0, 0));
      draw_end();
      Draw_Backdrop();
      Draw_View(Party.Facing);
      spr_draw_blend(Sprite_At(2), 0, 0, 255);  // the frame around the view
      // The view window with the inner edge of the frame around it.
      std::vector<std::uint32_t> crop;
      for (int y = Crop_Top; y < Crop_Top + Crop_Height; ++y)
        for (int x = Crop_Left; x < Crop_Left + Crop_Width; ++x) crop.push_back(headless_screen_pixel(x, y));
      const fs::path file = out / (std::string(set_name) + "_" + scene.Name + ".png");
      EXPECT_TRUE(write_png(file.string(), Crop_Width, Crop_Height, crop.data())) << file;
    }
}

}  // namespace

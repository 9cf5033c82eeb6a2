// The world tables, the new-game defaults and the empty world.
#include "core/world_state.h"

#include "core/interface_panels.h"
#include "core/play_state.h"
#include "platform/platform.h"

Fixed_Text<2> Inventory[Inventory_Count];
Wall_Code_Text Level_Map[Level_Count][Map_Size][Map_Size][Side_Count];
Fixed_Text<3> Level_Set[Level_Count];
std::int8_t Objects_Per_Level;
Door Doors[Level_Count][Slot_Count];
Door_Blocker Door_Blockers[Level_Count][Slot_Count];
Stair Stairs[Level_Count][Slot_Count];
Alcove Alcoves[Level_Count][Slot_Count];
Static_Decor Static_Decors[Level_Count][Slot_Count];
Animated_Decor Animated_Decors[Level_Count][Slot_Count];

Party_Record Party;
Player_Record Player1;
Player_Record Player2;
std::int8_t Language;
std::string Current_Wallset;
std::int32_t Backdrop_Toggle;
std::string Held_Item;

namespace {

// Value-initialises every record of a level-by-slot table, level 0 and slot 0 included, so numbers
// become 0 and strings empty.
template <typename Record>
void Clear_Table(Record (&table)[Level_Count][Slot_Count]) {
  for (auto& level : table)
    for (auto& record : level) record = Record{};
}

// A character as a new game starts it: empty hands.
void Start_Player(Player_Record& player, const char* name, float value, float maximum,
                  std::int8_t portrait, std::int8_t selected) {
  // Both hands start as "00", the empty item code. Player1 starts selected at 40 of 40, and
  // Player2 starts unselected at 25 of 50.
  player.Value = value;
  player.Maximum = maximum;
  player.Left_Hand = "00";
  player.Right_Hand = "00";
  player.Portrait = portrait;
  player.Name = name;
  player.Selected = selected;
}

}  // namespace

void Create_World_Tables() {
  for (auto& entry : Inventory) entry = Fixed_Text<2>{};
  for (auto& level : Level_Map)
    for (auto& column : level)
      for (auto& cell : column)
        for (auto& side : cell) side = Wall_Code_Text{};
  for (auto& set : Level_Set) set = Fixed_Text<3>{};
  // Objects_Per_Level bounds every object scan through Slots_Scanned, which caps it at 100.
  Objects_Per_Level = 100;
  Clear_Table(Doors);
  Clear_Table(Door_Blockers);
  Clear_Table(Stairs);
  Clear_Table(Alcoves);
  Clear_Table(Static_Decors);
  Clear_Table(Animated_Decors);

  Party = Party_Record{};
  Player1 = Player_Record{};
  Player2 = Player_Record{};
  // Language stays 0, neither English nor Greek, until Init_New_Game sets it to 1.
  Language = 0;
  Current_Wallset.clear();
  Backdrop_Toggle = 0;
  Held_Item.clear();
  Reset_Play_State();
}

void Init_New_Game() {
  Language = 1;
  spr_set_key_color(-1, 255, 0, 255);
  mouse_move_to(320, 240);
  // The torch starts at 80, the top of the 1..80 range for which Draw_Torch draws a flame.
  Torch.Life = 80;
  Held_Item = "00";

  Party.Facing = North;
  Party.Level = 1;
  Party.X = 2;
  Party.Y = 2;
  Party.Gauge_Value = 25.0f;
  Party.Gauge_Maximum = 50.0f;

  Compass.Frame = 1;

  Start_Player(Player1, "Player1", 40.0f, 40.0f, 1, 1);
  Start_Player(Player2, "Player2", 25.0f, 50.0f, 51, 0);

  // Entries 1..50 are cleared before the starting items are placed. Entry 0 keeps whatever
  // Create_World_Tables left there.
  for (int entry = 1; entry <= 50; ++entry) Inventory[entry] = "00";
  Inventory[1] = "01";
  Inventory[2] = "02";
  Inventory[3] = "03";
  Inventory[6] = "06";
  Inventory[49] = "04";
  Inventory[50] = "06";

  Inventory_Bar.Inventory_Position = 1;

  // Levels 41..50 get the castle set too: without a set their walls would be
  // drawn with the pictures of other families.
  for (int level = 1; level <= 50; ++level) Level_Set[level] = "02";
  Level_Set[2] = "03";
  // The party starts on level 1, so the current set is level 1's "02". Only level 2 uses "03".
  Current_Wallset = Level_Set[Party.Level].Str();
  Backdrop_Toggle = 1;
}

void Init_World() {
  const auto fill_cell = [](int level, int x, int y, const char* code) {
    for (int side = 1; side <= 4; ++side) Level_Map[level][x][y][side] = code;
  };
  for (int level = 1; level <= 50; ++level) {
    for (int x = 0; x < Map_Size; ++x)
      for (int y = 0; y < Map_Size; ++y) fill_cell(level, x, y, "00");
    // The ring: rows first, then columns, so the column pass wins at the corners.
    for (int x = 0; x < Map_Size; ++x) {
      // Even positions get wall code "01" and odd ones get "02". At the corner (31,0), the row
      // pass writes "02", then the column pass at y 0 writes "01", which stays.
      const char* code = x % 2 == 0 ? "01" : "02";
      fill_cell(level, x, 0, code);
      fill_cell(level, x, 31, code);
    }
    for (int y = 0; y < Map_Size; ++y) {
      const char* code = y % 2 == 0 ? "01" : "02";
      fill_cell(level, 0, y, code);
      fill_cell(level, 31, y, code);
    }
    // Decor slots 1..Objects_Per_Level (100 after Create_World_Tables) are emptied with code "00"
    // at cell (0,0), and animated ones restart at frame 1.
    for (int slot = 1; slot <= Objects_Per_Level; ++slot) {
      Static_Decor& s = Static_Decors[level][slot];
      s.X = 0;
      s.Y = 0;
      s.Decor_Code = "00";
      Animated_Decor& a = Animated_Decors[level][slot];
      a.X = 0;
      a.Y = 0;
      a.Decor_Code = "00";
      a.Frame = 1;
    }
  }
}

void Place_Fixed_Decors() {
  const struct {
    int slot, x, y;
  } fixed[] = {{1, 6, 18}, {2, 1, 14}, {3, 8, 11}, {4, 1, 12}};
  for (const auto& f : fixed) {
    // Slots 1..4 of level 2 get code "01" at their cells. The coordinates are below 32, so they
    // fit the 8-bit fields.
    Animated_Decor& a = Animated_Decors[2][f.slot];
    a.X = static_cast<std::int8_t>(f.x);
    a.Y = static_cast<std::int8_t>(f.y);
    a.Decor_Code = "01";
    a.Frame = 1;
  }
}

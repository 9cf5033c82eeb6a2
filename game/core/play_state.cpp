// The globals of the per-frame play routines (input values, movement, panels,
// messages and score, debug texts), kept beside the world tables so that every
// routine and test reaches them the same way.
#include "core/adventure_reader.h"
#include "core/debug_overlay.h"
#include "core/game_main.h"
#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/mouse_interaction.h"
#include "core/party_movement.h"
#include "core/play_state.h"

std::int32_t Mouse_X;
std::int32_t Mouse_Y;
std::int32_t Mouse_Button;
std::int8_t Quit_Requested;
std::uint32_t Present_Tick;
std::int8_t Present_Due;

// Declared in party_movement.h; Mouse_Hold_Count below is declared in mouse_interaction.h.
std::int32_t Command_Keys[7];
std::int8_t Pad_Request[6];
std::int32_t Stairs_Transition_Active;
std::int32_t Stairs_Transition_Start;
std::int32_t Mouse_Hold_Count;

Move_Pad_Record Move_Pad;
Compass_Record Compass;
Torch_Record Torch;
Gargoyle_Record Gargoyle;
Inventory_Record Inventory_Bar;

Message_Log_Record Message_Log;
std::int32_t Score;
std::int16_t Pending_Score;
Score_Timer_Record Score_Timer;

std::int8_t Skip_Party_Section;
std::uint8_t Read_Buffer[2048];
List_Cursor List_Cursors[5];
std::string Dummy_line;
std::string Debug_line01;
std::string Debug_line02;
std::string Debug_line03;
std::string Debug_line04;
std::string Debug_line05, Debug_line06, Debug_line07, Debug_line08, Debug_line09, Debug_line10,
    Debug_line11, Debug_line12, Debug_line13;
std::int32_t Frames_This_Second;
std::int64_t Frames_Second;
std::int32_t Frames_Previous_Count;

// Puts every global defined in this file back to zero, empty or a value-initialised record, the
// state static initialisation gives at process start, so a game started again in the same process
// begins alike.
void Reset_Play_State() {
  Mouse_X = Mouse_Y = Mouse_Button = 0;
  Quit_Requested = 0;
  Present_Tick = 0;
  Present_Due = 0;
  for (auto& k : Command_Keys) k = 0;
  for (auto& r : Pad_Request) r = 0;
  Stairs_Transition_Active = Stairs_Transition_Start = 0;
  Mouse_Hold_Count = 0;
  // Assigning {} replaces each record with a value-initialised one.
  Move_Pad = {};
  Compass = {};
  Torch = {};
  Gargoyle = {};
  Inventory_Bar = {};
  Message_Log = {};
  Score = 0;
  Pending_Score = 0;
  Score_Timer = {};
  Skip_Party_Section = 0;
  for (auto& b : Read_Buffer) b = 0;
  for (auto& c : List_Cursors) c = {};
  Frames_This_Second = 0;
  Frames_Second = 0;
  Frames_Previous_Count = 0;
  // The strings are cleared in place; clear() may keep their capacity.
  for (std::string* text :
       {&Dummy_line, &Debug_line01, &Debug_line02, &Debug_line03, &Debug_line04, &Debug_line05,
        &Debug_line06, &Debug_line07, &Debug_line08, &Debug_line09, &Debug_line10, &Debug_line11,
        &Debug_line12, &Debug_line13})
    text->clear();
}

// The mouse on the interface: the scroll arrows, the movement pad, the six
// inventory slots, the four hands and the two names, in a fixed order, once
// per left-button press; then the clicks on the view.
#include "core/mouse_interaction.h"

#include <limits>

#include "core/game_main.h"
#include "core/interface_panels.h"
#include "core/party_movement.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr int Inv_Click_Sound = 4;
constexpr int Last_Position = Inventory_Count - Visible_Slots;  // 45: entries 45..50 shown

constexpr Screen_Rect Left_Arrow = {440, 465, 374, 391};
constexpr Screen_Rect Right_Arrow = {474, 499, 374, 391};
// In the pad's index order; the turn-right button ends at 280, not 288.
constexpr Screen_Rect Pad_Buttons[6] = {{460, 490, 250, 288}, {460, 490, 290, 320},
                                        {400, 450, 290, 320}, {500, 550, 290, 320},
                                        {400, 450, 250, 288}, {500, 550, 250, 280}};
constexpr Screen_Rect Slot(int k) { return {366 + 33 * k, 398 + 33 * k, 332, 364}; }
constexpr Screen_Rect Player1_Left = {97, 128, 404, 435};
constexpr Screen_Rect Player1_Right = {146, 177, 404, 435};
constexpr Screen_Rect Player2_Left = {303, 334, 404, 435};
constexpr Screen_Rect Player2_Right = {352, 383, 404, 435};
constexpr Screen_Rect Player1_Name = {11, 143, 377, 392};
constexpr Screen_Rect Player2_Name = {217, 348, 377, 392};

void Count_Press() {
  if (Mouse_Button >= 1 && Mouse_Button <= 3) {
    // Held for ever, the count stays above 1: a long press never acts twice.
    if (Mouse_Hold_Count < std::numeric_limits<std::int32_t>::max()) ++Mouse_Hold_Count;
  } else if (Mouse_Button == 0) {
    Mouse_Hold_Count = 0;
  }
}

void Scroll(int arrow, int by) {
  Inventory_Bar.Inventory_Arrow = static_cast<std::int8_t>(arrow);
  Inventory_Bar.Tick = static_cast<std::int32_t>(ticks_ms());
  Inventory_Bar.Inventory_Position =
      static_cast<std::int8_t>(Inventory_Bar.Inventory_Position + by);
  snd_play(Sound_Table[Inv_Click_Sound], 2, 100);
}

// True when the click was used up.
bool Click_Slot(int k) {
  const int entry = Inventory_Bar.Inventory_Position + k;
  if (entry < 1 || entry >= Inventory_Count) return false;
  const Exchange_Result result = Exchange_With_Cursor(Inventory[entry]);
  // A take, and a click that found nothing to move, restart the arrow's look.
  if (result == Exchange_Result::Take || result == Exchange_Result::Nothing)
    Inventory_Bar.Tick = static_cast<std::int32_t>(ticks_ms());
  return result != Exchange_Result::Nothing;
}

bool Click_Hand(std::string& hand) {
  return Exchange_With_Cursor(hand) != Exchange_Result::Nothing;
}

void Select(Player_Record& chosen, Player_Record& other) {
  chosen.Selected = 1;
  other.Selected = 0;
}

}  // namespace

void Handle_Mouse() {
  Count_Press();
  for (int i = 0; i < 6; ++i)
    Move_Pad.Pad_Hover[i] = Pad_Buttons[i].Contains(Mouse_X, Mouse_Y) ? 1 : 0;
  // The left button alone, in the first frame of its press.
  if (Mouse_Button != 1 || Mouse_Hold_Count > 1) return;

  const int x = Mouse_X;
  const int y = Mouse_Y;
  if (Left_Arrow.Contains(x, y) && Inventory_Bar.Inventory_Position >= 2) Scroll(1, -1);
  if (Right_Arrow.Contains(x, y) && Inventory_Bar.Inventory_Position <= Last_Position - 1)
    Scroll(2, 1);
  for (int i = 0; i < 6; ++i) {
    if (!Pad_Buttons[i].Contains(x, y)) continue;
    // Move_Party takes the step in the next frame.
    Pad_Request[i] = 1;
    Move_Pad.Pad_Pressed[i] = 1;
    Move_Pad.Tick = static_cast<std::int32_t>(ticks_ms());
  }
  for (int k = 0; k < Visible_Slots; ++k)
    if (Slot(k).Contains(x, y) && Click_Slot(k)) return;
  if (Player1_Left.Contains(x, y) && Click_Hand(Player1.Left_Hand)) return;
  if (Player1_Right.Contains(x, y) && Click_Hand(Player1.Right_Hand)) return;
  if (Player2_Left.Contains(x, y) && Click_Hand(Player2.Left_Hand)) return;
  if (Player2_Right.Contains(x, y) && Click_Hand(Player2.Right_Hand)) return;
  if (Player1_Name.Contains(x, y)) Select(Player1, Player2);
  if (Player2_Name.Contains(x, y)) Select(Player2, Player1);

  if (Click_Hidden_Button()) return;
  if (Click_Door_Button()) return;
  Click_Alcove();
}

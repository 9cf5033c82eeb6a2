// The two character panels: portrait, name (red when selected), bar and hands.
#include "core/character_panels.h"

#include "core/item_codes.h"
#include "core/panel_numbers.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

// Pixel places of one panel; Player2_Place repeats Player1_Place with every x shifted 206 pixels
// right and every y unchanged.
struct Panel_Place {
  int Portrait_Switch;
  long Portrait;
  int Portrait_X, Portrait_Y;
  int Name_X, Name_Y;  // the shadow lies 2 pixels right and down
  int Bar_X, Bar_Y;
  int Left_X, Right_X, Hands_Y;
};
constexpr Panel_Place Player1_Place = {1, 1011, 14, 400, 10, 374, 97, 454, 97, 146, 404};
constexpr Panel_Place Player2_Place = {51, 1511, 220, 400, 216, 374, 303, 454, 303, 352, 404};

constexpr float Highest_Maximum = 500.0f;

void Limit_Bar(Player_Record& player) {
  if (player.Value >= player.Maximum) player.Value = player.Maximum;
  if (player.Maximum >= Highest_Maximum) player.Maximum = Highest_Maximum;
  if (player.Value <= 0.0f) player.Value = 0.0f;
  // This repeats the first clamp because the cap can lower Maximum below Value: Value 600 with
  // Maximum 700 passes the first test, Maximum becomes 500, and only this line brings Value to
  // 500.
  if (player.Value >= player.Maximum) player.Value = player.Maximum;
}

// "00" is the empty hand's picture; another code that is no item shows nothing.
void Draw_Hand(const std::string& code, long empty_hand, int x, int y) {
  if (code == "00")
    spr_draw_keyed(Sprite_At(empty_hand), x, y);
  else if (const long icon = Item_Icon(code))
    spr_draw_keyed(Sprite_At(icon), x, y);
}

void Draw_Player_Panel(Player_Record& player, const Panel_Place& place) {
  // The portrait is drawn only while player.Portrait equals the panel's Portrait_Switch, which is
  // 1 for the first panel and 51 for the second.
  if (player.Portrait == place.Portrait_Switch)
    spr_draw_keyed(Sprite_At(place.Portrait), place.Portrait_X, place.Portrait_Y);

  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(2);
  // The black copy is drawn first so the coloured name covers it; a Selected value other than 0 or
  // 1 leaves only this shadow.
  draw_text(place.Name_X + 2, place.Name_Y + 2, player.Name, rgb(0, 0, 0));
  if (player.Selected == 1) draw_text(place.Name_X, place.Name_Y, player.Name, rgb(200, 20, 20));
  if (player.Selected == 0) draw_text(place.Name_X, place.Name_Y, player.Name, rgb(200, 200, 200));
  draw_end();

  // The clamped values are written back into the player record, and Percent is computed from them.
  Limit_Bar(player);
  player.Percent = Percent_Of(player.Value, player.Maximum);
  Draw_Bar(place.Bar_X, place.Bar_Y, player.Percent);

  Draw_Hand(player.Left_Hand, 77, place.Left_X, place.Hands_Y);
  Draw_Hand(player.Right_Hand, 78, place.Right_X, place.Hands_Y);
}

}  // namespace

void Draw_Player1_Panel() { Draw_Player_Panel(Player1, Player1_Place); }

void Draw_Player2_Panel() { Draw_Player_Panel(Player2, Player2_Place); }

void Draw_Bar(int x, int y, float percent) {
  draw_target_screen();
  draw_begin();
  draw_box(x, y, Nearest_Whole(Bar_Percent(percent)), 9, rgb(0, 120, 0));
  draw_end();
}

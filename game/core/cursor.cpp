// The mouse cursor: the hand, with the item it carries.
#include "core/character_panels.h"
#include "core/game_main.h"
#include "core/item_codes.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

void Draw_Cursor() {
  spr_draw_keyed(Sprite_At(5), Mouse_X, Mouse_Y);
  if (Held_Item.empty()) Held_Item = "00";
  if (const long icon = Item_Icon(Held_Item)) spr_draw_keyed(Sprite_At(icon), Mouse_X, Mouse_Y);
}

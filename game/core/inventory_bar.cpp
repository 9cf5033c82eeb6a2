// The inventory bar: six of the fifty entries, and the two scroll arrows.
#include "core/interface_panels.h"
#include "core/item_codes.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr std::uint32_t Arrow_Period_Ms = 100;

}  // namespace

void Draw_Inventory() {
  const int position = Inventory_Bar.Inventory_Position;
  spr_draw_blend(Sprite_At(50), 362, 328, 255);
  // The pattern changes with every scroll.
  spr_draw_keyed(Sprite_At(position % 2 != 0 ? 50 : 51), 362, 328);
  spr_draw_keyed(Sprite_At(52), 440, 374);
  spr_draw_keyed(Sprite_At(54), 474, 374);

  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, static_cast<std::uint32_t>(Inventory_Bar.Tick), Arrow_Period_Ms)) {
    Inventory_Bar.Tick = static_cast<std::int32_t>(now);
    Inventory_Bar.Due = 1;
  }
  if (Inventory_Bar.Due == 1) {
    Inventory_Bar.Due = 0;
    Inventory_Bar.Inventory_Arrow = 0;
  }
  if (Inventory_Bar.Inventory_Arrow == 1 && position > 0) spr_draw_keyed(Sprite_At(53), 440, 374);
  // 44, not 45: the scroll that reaches the end shows its arrow up.
  if (Inventory_Bar.Inventory_Arrow == 2 && position <= 44) spr_draw_keyed(Sprite_At(55), 474, 374);

  for (int k = 0; k < Visible_Slots; ++k) {
    const int entry = position + k;
    if (entry < 1 || entry >= Inventory_Count) continue;
    const long icon = Item_Icon(Inventory[entry].View());
    if (icon) spr_draw_keyed(Sprite_At(icon), 366 + 33 * k, 332);
  }
}

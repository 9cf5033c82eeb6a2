// The floor and ceiling behind the view, alternating with every step and turn.
#include "core/interface_panels.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

void Draw_Backdrop() {
  int base;
  if (Current_Wallset == "02") base = 1'020'000;
  else if (Current_Wallset == "03") base = 1'030'000;
  else return;
  if (Backdrop_Toggle <= 0) return;
  // Steps and turns only count up; above 2 the a-picture comes round again.
  if (Backdrop_Toggle > 2) Backdrop_Toggle = 1;
  spr_draw(Sprite_At(base + Backdrop_Toggle), 20, 73);
}

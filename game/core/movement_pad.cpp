// The six-button movement pad, with the button under the mouse and the buttons
// just pressed (by key or click) shown for a moment.
#include "core/interface_panels.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr std::uint32_t Pressed_Period_Ms = 50;

struct Pad_Button_Look {
  long Pressed, Hover;
  int X, Y;
};
// In the pad's index order: forward, back, strafe left, strafe right, turn left, turn right.
constexpr Pad_Button_Look Looks[6] = {{61, 71, 468, 261}, {62, 72, 468, 297}, {63, 73, 408, 301},
                                      {64, 74, 508, 301}, {65, 75, 418, 261}, {66, 76, 508, 261}};

}  // namespace

void Draw_Move_Pad() {
  spr_draw_keyed(Sprite_At(60), 400, 255);
  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, static_cast<std::uint32_t>(Move_Pad.Tick), Pressed_Period_Ms)) {
    Move_Pad.Tick = static_cast<std::int32_t>(now);
    Move_Pad.Due = 1;
  }
  for (int i = 0; i < 6; ++i)
    if (Move_Pad.Pad_Hover[i] == 1)
      spr_draw_keyed(Sprite_At(Looks[i].Hover), Looks[i].X, Looks[i].Y);
  for (int i = 0; i < 6; ++i)
    if (Move_Pad.Pad_Pressed[i] == 1)
      spr_draw_keyed(Sprite_At(Looks[i].Pressed), Looks[i].X, Looks[i].Y);
  // Cleared after the drawing, so every press is seen in at least one frame.
  if (Move_Pad.Due == 1) {
    Move_Pad.Due = 0;
    for (auto& pressed : Move_Pad.Pad_Pressed) pressed = 0;
  }
}

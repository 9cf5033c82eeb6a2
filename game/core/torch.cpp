// The burning torch: a flame that flickers four times a second and shrinks as
// the torch's life burns down, one unit every 25 seconds.
#include <string>

#include "core/interface_panels.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr std::uint32_t Flame_Period_Ms = 250;
constexpr int Steps_Per_Life = 100;

// The flame's place for life bands 1 (71..80) .. 8 (1..10).
struct Flame_Place {
  int X, Y;
};
constexpr Flame_Place Flame_Places[9] = {{0, 0},     {382, 87},  {384, 97},  {386, 107}, {388, 117},
                                         {390, 129}, {392, 139}, {394, 149}, {395, 159}};

}  // namespace

void Draw_Torch() {
  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, static_cast<std::uint32_t>(Torch.Tick), Flame_Period_Ms)) {
    Torch.Tick = static_cast<std::int32_t>(now);
    Torch.Step_Due = 1;
  }
  if (Torch.Step_Due == 1) {
    Torch.Step_Due = 0;
    ++Torch.Flame_Frame;
    ++Torch.Sub_Counter;
  }
  if (Torch.Sub_Counter >= Steps_Per_Life) {
    Torch.Sub_Counter = 0;
    --Torch.Life;
  }
  if (Torch.Flame_Frame == 5) Torch.Flame_Frame = 1;

  const int life = Torch.Life;
  const int frame = Torch.Flame_Frame;
  if (life >= 1 && life <= 80 && frame >= 1 && frame <= 4) {
    const int band = 8 - (life - 1) / 10;
    spr_draw_keyed(Sprite_At(100 + 10 * band + frame), Flame_Places[band].X, Flame_Places[band].Y);
  }
  if (Torch.Life <= 0) Torch.Life = 0;
  spr_draw_keyed(Sprite_At(110), 386, 168);  // the holder, over the flame

  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(1);
  draw_text(390, 205, std::to_string(Torch.Life), rgb(0, 255, 0));
  draw_text(410, 205, std::to_string(Torch.Sub_Counter), rgb(63, 191, 191));
  draw_end();
}

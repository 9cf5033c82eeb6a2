// The compass: after a turn it spins a twenty-fourth of a turn every 100 ms
// until it shows the party's facing.
#include "core/interface_panels.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr std::uint32_t Spin_Period_Ms = 100;

// Frames 1..24 run clockwise from North: six pictures a quarter.
long Compass_Picture(int frame) {
  if (frame < 1 || frame > 24) return 0;
  constexpr long quarter_base[4] = {10, 40, 20, 30};  // N, E, S, W
  return quarter_base[(frame - 1) / 6] + (frame - 1) % 6 + 1;
}

bool Spin_Step_Due() {
  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, static_cast<std::uint32_t>(Compass.Step_Tick), Spin_Period_Ms)) {
    Compass.Step_Tick = static_cast<std::int32_t>(now);
    Compass.Step_Due = 1;
  }
  if (Compass.Step_Due != 1) return false;
  Compass.Step_Due = 0;
  return true;
}

int Facing_Frame(int facing) {
  switch (facing) {
    case North:
      return 1;
    case South:
      return 13;
    case West:
      return 19;
    case East:
      return 7;
    default:
      return 0;
  }
}

}  // namespace

void Turn_Compass_To_Facing() {
  Compass.Spin = static_cast<std::int8_t>(1 + random_upto(1));
  const int shown = Facing_Frame(Party.Facing);
  if (shown != 0 && Compass.Frame == shown) Compass.Spin = 0;
}

void Draw_Compass() {
  const long picture = Compass_Picture(Compass.Frame);
  if (picture) spr_draw_keyed(Sprite_At(picture), 516, 380);
  if (Compass.Spin == 1 && Spin_Step_Due()) {
    --Compass.Frame;
    if (Compass.Frame < 1) Compass.Frame = 24;
  }
  if (Compass.Spin == 2 && Spin_Step_Due()) {
    ++Compass.Frame;
    if (Compass.Frame > 24) Compass.Frame = 1;
  }
  if (Compass.Spin != 0 && Compass.Frame == Facing_Frame(Party.Facing)) Compass.Spin = 0;
}

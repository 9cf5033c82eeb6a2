// The flame pedestals: every animated decoration of the party's level shows
// its next picture of eight every 200 ms.
#include "core/doors_and_decors.h"
#include "core/world_state.h"
#include "platform/platform.h"

namespace {
constexpr std::uint32_t Decor_Frame_Ms = 200;
}

void Animate_Decors() {
  if (!Level_In_Play(Party.Level)) return;
  const std::uint32_t now = ticks_ms();
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    Animated_Decor& decor = Animated_Decors[Party.Level][slot];
    if (ticks_passed(now, static_cast<std::uint32_t>(decor.Frame_Tick), Decor_Frame_Ms)) {
      decor.Frame_Tick = static_cast<std::int32_t>(now);
      decor.Frame_Due = 1;
    }
    int frame = decor.Frame;
    if (decor.Frame_Due == 1) {
      ++frame;
      decor.Frame_Due = 0;
    }
    if (frame > 8) frame = 1;
    decor.Frame = static_cast<std::int8_t>(frame);
  }
}

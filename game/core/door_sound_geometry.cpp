// Where each door of the party's level sounds from: louder the nearer it is,
// panned to the side it lies on.
#include <algorithm>
#include <cstdlib>

#include "core/doors_and_decors.h"
#include "core/world_state.h"

namespace {

int Volume_At(int distance) {
  constexpr int Volumes[] = {96, 64, 32, 16, 8, 4};
  return distance < 6 ? Volumes[distance] : 0;
}

int Pan_For(int right) {
  constexpr int Pans[] = {0, 25, 50, 75};
  const int amount = std::abs(right) < 4 ? Pans[std::abs(right)] : 95;
  return right < 0 ? -amount : amount;
}

// The door's offset to the party's right, by the party's facing.
int Offset_To_Right(int offset_x, int offset_y) {
  switch (Party.Facing) {
    case North: return offset_x;
    case South: return -offset_x;
    case West: return -offset_y;
    case East: return offset_y;
    default: return 0;
  }
}

std::int8_t Narrow(int value) { return static_cast<std::int8_t>(std::clamp(value, -128, 127)); }

}  // namespace

void Door_Sound_Geometry() {
  if (!Level_In_Play(Party.Level)) return;
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    Door& door = Doors[Party.Level][slot];
    const int offset_x = door.X - Party.X;
    const int offset_y = door.Y - Party.Y;
    door.Offset_X = Narrow(offset_x);
    door.Offset_Y = Narrow(offset_y);
    door.Sound_Volume = Narrow(Volume_At(std::max(std::abs(offset_x), std::abs(offset_y))));
    door.Sound_Pan = Narrow(Pan_For(Offset_To_Right(offset_x, offset_y)));
  }
}

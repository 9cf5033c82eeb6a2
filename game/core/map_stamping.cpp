// Walls in every stair and alcove cell of the party's level, every frame: the
// side the object faces reads "99", the other three a plain wall.
#include "core/stairs_and_stamping.h"
#include "core/world_state.h"

namespace {

// A record off the map (only a damaged file gives one) is left out.
void Stamp(int x, int y, int facing) {
  if (facing < North || facing > East || !Cell_In_Map(x, y)) return;
  for (int side = 1; side <= 4; ++side) Level_Map[Party.Level][x][y][side] = side == facing ? "99" : "01";
}

template <typename Record>
void Stamp_All(const Record (&level)[Slot_Count]) {
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) Stamp(level[slot].X, level[slot].Y, level[slot].Facing);
}

}  // namespace

void Stamp_Stairs() {
  if (Level_In_Play(Party.Level)) Stamp_All(Stairs[Party.Level]);
}

void Stamp_Alcoves() {
  if (Level_In_Play(Party.Level)) Stamp_All(Alcoves[Party.Level]);
}

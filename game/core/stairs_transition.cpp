// The end of taking a stair: 4,400 ms after it was taken the party stands on
// the destination cell, level and facing, and the compass starts turning.
#include "core/interface_panels.h"
#include "core/party_movement.h"
#include "core/stairs_and_stamping.h"
#include "core/world_state.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t Arrival_Ms = 4'400;

}  // namespace

void Stairs_Transition() {
  if (Stairs_Transition_Active == 0) return;
  snd_use_ogg();
  if (!ticks_passed(ticks_ms(), static_cast<std::uint32_t>(Stairs_Transition_Start), Arrival_Ms)) return;

  Party.X = Party.Destination_X;
  Party.Y = Party.Destination_Y;
  // A level with no map, or a facing that is none of the four, would leave the
  // party nowhere to stand or nothing to see: the party keeps its own.
  if (Level_In_Play(Party.Destination_Level)) Party.Level = Party.Destination_Level;
  if (Party.Destination_Facing >= North && Party.Destination_Facing <= East)
    Party.Facing = Party.Destination_Facing;
  // A party already off the levels (damaged state) has no wall set to take.
  if (Level_In_Play(Party.Level)) Current_Wallset = Level_Set[Party.Level].Str();
  Stairs_Transition_Active = 0;
  Turn_Compass_To_Facing();
}

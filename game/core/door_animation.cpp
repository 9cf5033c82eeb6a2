// The doors' timed steps: at most one door of the party's level moves a frame
// per call, every 400 ms, with its mechanism and closing sounds.
#include "core/doors_and_decors.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

constexpr std::uint32_t Door_Step_Ms = 400;
constexpr int Sound_Opening = 6;   // DoorMech1.wav
constexpr int Sound_Closing = 7;   // DoorMech2.wav
constexpr int Sound_Closed = 8;    // Door_Closed.wav

enum Door_States { Closed = 1, Open = 2, Opening = 3, Closing = 4 };

void Play_Door_Sound(Door& door, int number) {
  const Sound* sound = Sound_Table[number];
  door.Sound_Channel = snd_play(sound, 2, door.Sound_Volume);
  if (door.Sound_Channel >= 0) snd_pan(sound, door.Sound_Pan, door.Sound_Channel);
}

bool Blocked(const Door& door) {
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    const Door_Blocker& blocker = Door_Blockers[Party.Level][slot];
    if (blocker.X == door.X && blocker.Y == door.Y) return true;
  }
  return false;
}

void Opening_Step(Door& door) {
  int frame = door.Door_Frame + 1;
  if (frame >= 2 && frame <= 5) Play_Door_Sound(door, Sound_Opening);
  if (frame >= 5) {
    frame = 5;
    door.Door_State = Open;
  }
  door.Door_Frame = static_cast<std::int8_t>(frame);
  door.Step_Due = 0;
}

void Closing_Step(Door& door) {
  int frame = door.Door_Frame;
  // Something in the doorway: the door goes back up, and the due step stays
  // for the next call, which makes it an opening step.
  if (frame >= 2 && frame <= 4 && Blocked(door)) {
    door.Door_State = Opening;
    door.Door_Frame = static_cast<std::int8_t>(frame + 1);
    return;
  }
  --frame;
  if (frame >= 2 && frame <= 4) Play_Door_Sound(door, Sound_Closing);
  if (frame == 1) Play_Door_Sound(door, Sound_Closed);
  if (frame <= 1) {
    frame = 1;
    door.Door_State = Closed;
  }
  door.Door_Frame = static_cast<std::int8_t>(frame);
  door.Step_Due = 0;
}

}  // namespace

void Animate_Doors() {
  if (!Level_In_Play(Party.Level)) return;
  const std::uint32_t now = ticks_ms();
  const int slots = Slots_Scanned();
  for (int slot = 1; slot <= slots; ++slot) {
    Door& door = Doors[Party.Level][slot];
    // Every door's timer runs, moving or not, so a press waits at most one period.
    if (ticks_passed(now, static_cast<std::uint32_t>(door.Step_Tick), Door_Step_Ms)) {
      door.Step_Tick = static_cast<std::int32_t>(now);
      door.Step_Due = 1;
    }
    if (door.Step_Due != 1) continue;
    if (door.Door_State == Opening) return Opening_Step(door);
    if (door.Door_State == Closing) return Closing_Step(door);
  }
}

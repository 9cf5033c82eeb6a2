// libFuzzer target: any bytes as "Adventure.txt", read at start-up and again as
// on F12, into fresh tables, then played: doors set moving, every stair taken and
// every movement command made from where the file put the party. Reads or writes
// outside a table fail under ASan.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/adventure_reader.h"
#include "core/doors_and_decors.h"
#include "core/party_movement.h"
#include "core/stairs_and_stamping.h"
#include "core/world_state.h"
#include "platform/headless.h"

namespace {

std::string Folder;

void Remove_Folder() {
  std::remove((Folder + "/Adventure.txt").c_str());
  rmdir(Folder.c_str());
}

// Once: headless, and a private folder for the file.
bool Prepare() {
  headless_enable();
  char name[] = "/tmp/grvk_fuzz_adventure_XXXXXX";
  if (!mkdtemp(name)) abort();
  Folder = name;
  std::atexit(Remove_Folder);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  std::FILE* file = std::fopen((Folder + "/Adventure.txt").c_str(), "wb");
  if (!file) abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);

  // The reader works in the working folder; libFuzzer reads its corpus by
  // relative paths, so the folder is entered only for the read.
  const int previous = open(".", O_RDONLY | O_DIRECTORY);
  if (previous < 0 || chdir(Folder.c_str()) != 0) abort();
  Create_World_Tables();
  Init_New_Game();
  Load_Adventure();
  Skip_Party_Section = 1;
  Load_Adventure();
  if (fchdir(previous) != 0) abort();

  for (int round = 0; round < 12; ++round) {
    if (Level_In_Play(Party.Level))
      for (Door& door : Doors[Party.Level]) door.Door_State = static_cast<std::int8_t>(3 + round % 2);
    Pad_Request[round % 6] = 1;
    Door_Sound_Geometry();
    Animate_Doors();
    Animate_Decors();
    Stamp_Stairs();
    Stamp_Alcoves();
    headless_advance_clock(2'500);
    Stairs_Transition();
    Move_Party();
  }
  close(previous);
  return 0;
}

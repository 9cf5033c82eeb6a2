// A headless frame of the empty world (no adventure, every package that the
// build made) with the whole interface drawn, the cursor carrying an item over
// a pad button, to track the frame rate as the frame fills up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/game_main.h"
#include "core/message_log.h"
#include "core/world_state.h"
#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;

// A fresh working folder that sees the packages of the run folder.
fs::path Empty_World_Folder() {
  const fs::path folder =
      fs::temp_directory_path() / ("grvk_frame_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(GRVK_RUN_DIR, error))
    if (entry.path().extension() == ".bin")
      fs::create_symlink(entry.path(), folder / entry.path().filename(), error);
  return folder;
}

// Both benchmarks: starts the game in an empty world folder, lets `arrange`
// set the scene, then times frames 13 ms apart with `each_frame` before each.
template <typename Arrange, typename Each_Frame>
void Run_Frames(benchmark::State& state, Arrange arrange, Each_Frame each_frame) {
  const fs::path previous = fs::current_path();
  const fs::path folder = Empty_World_Folder();
  fs::current_path(folder);
  headless_enable();
  if (Game_Start() != 0) {
    state.SkipWithError("the game did not start");
  } else {
    arrange();
    for (auto _ : state) {
      headless_advance_clock(13);
      each_frame();
      benchmark::DoNotOptimize(Game_Frame());
    }
    Shutdown_Libraries();
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  fs::current_path(previous);
  fs::remove_all(folder);
}

void BM_Headless_Frame(benchmark::State& state) {
  Run_Frames(
      state,
      [] {
        Held_Item = "04";
        headless_set_mouse(475, 270);
      },
      [] {});
}
BENCHMARK(BM_Headless_Frame)->Unit(benchmark::kMicrosecond);

// Every door that comes to rest is set moving again, as its button would.
void Keep_Doors_Moving() {
  for (int slot = 1; slot <= 12; ++slot) {
    Door& door = Doors[2][slot];
    if (door.Door_State == 1) {
      door.Door_State = 3;
      door.Door_Frame = 0;
    } else if (door.Door_State == 2) {
      door.Door_State = 4;
      door.Door_Frame = 6;
    }
  }
}

// The frame with everything that moves: on level 2 among its flame pedestals,
// twelve doors opening and closing in view, a message every frame and points
// always running into the score.
void BM_Headless_Frame_Moving(benchmark::State& state) {
  Run_Frames(
      state,
      [] {
        Party.Level = 2;
        Party.X = 6;
        Party.Y = 21;
        Party.Facing = North;
        Current_Wallset = "03";
        for (int slot = 1; slot <= 12; ++slot) {
          Door& door = Doors[2][slot];
          door.X = static_cast<std::int8_t>(4 + (slot - 1) % 5);
          door.Y = static_cast<std::int8_t>(20 - (slot - 1) / 5);
          door.Door_State = 1;
          door.Door_Button = static_cast<std::int8_t>(slot % 2);
          door.Door_Kind = slot % 3 ? "01" : "02";
          door.Door_Orientation = 1;
        }
      },
      [] {
        Keep_Doors_Moving();
        Post_Message("Obstacles blocks your way.", 250, 200, 50);
        if (Pending_Score < 100) Earn_Points(450);
      });
}
BENCHMARK(BM_Headless_Frame_Moving)->Unit(benchmark::kMicrosecond);

}  // namespace

// Load_Game_Resources over the generated packages, headless, whole and split
// into its two halves: reading and unpacking the entries (each read opens the
// package and reads its directory again), and making sprites and sounds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/package_reader.h"
#include "resources/resource_loader.h"
#include "resources/resource_tables.h"

namespace {

void Start_Headless() {
  static bool started = false;
  if (started) return;
  started = true;
  headless_enable();
  Create_Resource_Tables();
  Language = 1;
  scr_init();
  scr_open(640, 480, 32, "Grimvault", 0, 75);
  snd_init();
  spr_set_key_color(-1, 255, 0, 255);
  std::filesystem::current_path(GRVK_RUN_DIR);
}

// The process's resident memory in megabytes (the tables are made once, so
// every run after the first is a reload that releases what it replaces).
double Resident_Mb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void Load_Game_Resources_Whole(benchmark::State& state) {
  Start_Headless();
  for (auto _ : state) Load_Game_Resources();  // from the second run on, a reload
  state.counters["resident_MB"] = Resident_Mb();
  state.counters["loads"] = static_cast<double>(Catalogue().size());
}
BENCHMARK(Load_Game_Resources_Whole)->Unit(benchmark::kMillisecond);

void Load_Read_And_Unpack(benchmark::State& state) {
  Start_Headless();
  for (auto _ : state)
    for (const auto& e : Catalogue()) {
      const Package_Block block = Package_Load_Entry(e.Package, e.Name);
      benchmark::DoNotOptimize(block.Data);
      Package_Free_Entry(block);
    }
}
BENCHMARK(Load_Read_And_Unpack)->Unit(benchmark::kMillisecond);

void Load_Make_Sprites_And_Sounds(benchmark::State& state) {
  Start_Headless();
  std::vector<std::pair<const Catalogue_Entry*, Package_Block>> blocks;
  for (const auto& e : Catalogue()) blocks.emplace_back(&e, Package_Load_Entry(e.Package, e.Name));
  for (auto _ : state)
    for (const auto& [entry, block] : blocks) {
      if (entry->Kind == Resource_Kind::Picture) {
        Sprite* sprite = spr_load_mem(block.Data, block.Size);
        benchmark::DoNotOptimize(sprite);
        state.PauseTiming();
        spr_free(sprite);
        state.ResumeTiming();
      } else {
        Sound* sound = snd_load_mem(block.Data, block.Size);
        benchmark::DoNotOptimize(sound);
        state.PauseTiming();
        snd_free(sound);
        state.ResumeTiming();
      }
    }
  for (auto& [entry, block] : blocks) Package_Free_Entry(block);
}
BENCHMARK(Load_Make_Sprites_And_Sounds)->Unit(benchmark::kMillisecond);

}  // namespace

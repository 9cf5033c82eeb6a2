// The clock, the date and the random numbers, with their headless overrides.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

#include "headless.h"
#include "platform.h"

namespace {

bool Headless = false;
// The virtual clock and date never move on their own. ticks_ms and date_now return them unchanged
// until they are set or advanced.
std::uint32_t Virtual_Clock = 10'000'000;
std::int64_t Virtual_Date = 1'700'000'000;
// Seeded from std::random_device, so ordinary runs differ. headless_seed_random makes the sequence
// repeatable.
std::mt19937 Random_Source{std::random_device{}()};

}  // namespace

void headless_enable() {
  Headless = true;
  // SDL reads these variables when it starts its video and audio, so they take effect only if set
  // before that.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool headless_enabled() { return Headless; }

void headless_set_clock(std::uint32_t ms) { Virtual_Clock = ms; }
// The clock wraps at 2^32 like the real 32-bit ticks. ticks_passed copes with the wrap.
void headless_advance_clock(std::uint32_t ms) { Virtual_Clock += ms; }
void headless_set_date(std::int64_t seconds) { Virtual_Date = seconds; }
void headless_seed_random(std::uint32_t seed) { Random_Source.seed(seed); }

std::uint32_t ticks_ms() {
  if (Headless) return Virtual_Clock;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // For example 5 s and 250,000,000 ns give 5250 ms. Keeping only 32 bits wraps roughly every 49.7
  // days.
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                  static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(ms);
}

std::int64_t date_now() {
  if (Headless) return Virtual_Date;
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::string date_format(std::int64_t date, std::string_view pattern) {
  const std::time_t t = static_cast<std::time_t>(date);
  std::tm local{};
  localtime_r(&t, &local);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // With fewer than three characters left, the shorter tail compares unequal, so a trailing "%s"
    // is copied as is. "t%ss" at 7 seconds gives "t07".
    if (pattern.compare(i, 3, "%ss") == 0) {
      const int s = local.tm_sec % 60;  // a leap second reads as 00
      out += static_cast<char>('0' + s / 10);
      out += static_cast<char>('0' + s % 10);
      // This step plus the loop's ++i moves past all three characters of "%ss".
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

int random_upto(int maximum) {
  // Zero or negative returns 0 without drawing from the generator. The distribution includes both
  // ends, so random_upto(6) gives 0..6.
  if (maximum <= 0) return 0;
  std::uniform_int_distribution<int> pick(0, maximum);
  return pick(Random_Source);
}

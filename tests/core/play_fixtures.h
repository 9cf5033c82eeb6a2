// A started game with a sound of its own in every slot 1..10 of Sound_Table, so
// a test can read which numbered sounds were played, at what volume and pan
// (-1 for a sound that is none of them).
#pragma once

#include <vector>

#include "platform/media_fixtures.h"
#include "resources/resource_tables.h"
#include "running_game.h"

namespace core_test {

struct Played {
  int Number;
  int Volume;
  int Pan;
  bool operator==(const Played&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Played& p) {
  return out << "{sound " << p.Number << ", volume " << p.Volume << ", pan " << p.Pan << "}";
}

class Playing_Game : public Running_Game {
 protected:
  void SetUp() override {
    Running_Game::SetUp();
    const auto wav = fixture::Wav(2205);
    for (int number = 1; number <= 10; ++number) {
      Sound_Table[number] = snd_load_mem(wav.data(), wav.size());
      ASSERT_NE(Sound_Table[number], nullptr);
    }
    headless_clear_logs();
  }

  // The plays since the last call, by sound number.
  static std::vector<Played> Sounds() {
    std::vector<Played> played;
    for (const Headless_Sound_Play& play : headless_sound_log()) {
      int number = -1;
      for (int n = 1; n <= 10; ++n)
        if (play.sound == Sound_Table[n]) number = n;
      played.push_back({number, play.volume, play.pan});
    }
    headless_sound_log().clear();
    return played;
  }
};

}  // namespace core_test

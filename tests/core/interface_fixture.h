// A started game for the interface's tests: every picture of the interface,
// the items, the torch, the gargoyle and the portraits is a tiny fake sprite at
// its id, every sound a fake at its number, and draws and plays are recorded so
// a test reads back ids and numbers, in order.
#pragma once

#include <map>
#include <ostream>
#include <vector>

#include "core/game_main.h"
#include "core/mouse_interaction.h"
#include "core/world_state.h"
#include "platform/media_fixtures.h"
#include "resources/catalogue.h"
#include "resources/resource_tables.h"
#include "running_game.h"

namespace core_test {

struct Drawn {
  long Id;  // -1 for a sprite that is not one of the fakes
  int X, Y;
  int Mode;  // 0 opaque, 1 keyed, 2 blended
  bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.Id << " @" << d.X << "," << d.Y << " mode " << d.Mode << "}";
}

inline Drawn Keyed(long id, int x, int y) { return {id, x, y, 1}; }

class Interface_Test : public Running_Game {
 protected:
  void SetUp() override {
    Running_Game::SetUp();
    const auto bmp = Solid_Bmp(1, 1, 0x102030);
    for (const Catalogue_Entry& entry : Catalogue()) {
      // The view's pictures (ids of a million and more) are not needed here.
      if (entry.Kind != Resource_Kind::Picture || entry.Number >= 1'000'000 ||
          Sprite_Table[entry.Number])
        continue;
      Sprite* sprite = spr_load_mem(bmp.data(), bmp.size());
      ASSERT_NE(sprite, nullptr);
      Sprite_Table[entry.Number] = sprite;
      Sprite_Ids[sprite] = entry.Number;
    }
    const auto wav = fixture::Wav(64);
    for (int number = 1; number <= 10; ++number) {
      Sound_Table[number] = snd_load_mem(wav.data(), wav.size());
      ASSERT_NE(Sound_Table[number], nullptr);
      Sound_Numbers[Sound_Table[number]] = number;
    }
    headless_record_draws(true);
    headless_clear_logs();
  }
  void TearDown() override {
    headless_record_draws(false);
    Running_Game::TearDown();
    for (const auto& [sprite, id] : Sprite_Ids) {
      Sprite_Table[id] = nullptr;
      spr_free(const_cast<Sprite*>(sprite));
    }
    for (const auto& [sound, number] : Sound_Numbers) {
      Sound_Table[number] = nullptr;
      snd_free(const_cast<Sound*>(sound));
    }
  }

  // The sprite draws since the last call.
  std::vector<Drawn> Draws() {
    std::vector<Drawn> out;
    for (const Headless_Draw& d : headless_draw_log()) {
      const auto it = Sprite_Ids.find(d.sprite);
      out.push_back({it == Sprite_Ids.end() ? -1 : it->second, d.x, d.y, d.mode});
    }
    headless_draw_log().clear();
    return out;
  }
  // The sound numbers played since the last call.
  std::vector<int> Sounds() {
    std::vector<int> out;
    for (const Headless_Sound_Play& play : headless_sound_log()) {
      const auto it = Sound_Numbers.find(play.sound);
      out.push_back(it == Sound_Numbers.end() ? -1 : it->second);
      EXPECT_EQ(play.volume, 100);
    }
    headless_sound_log().clear();
    return out;
  }

  // The first frame of a left press at x, y, straight into Handle_Mouse.
  static void Click(int x, int y) {
    Mouse_X = x;
    Mouse_Y = y;
    Mouse_Button = 0;
    Handle_Mouse();
    Mouse_Button = 1;
    Handle_Mouse();
    Mouse_Button = 0;
  }

  std::map<const Sprite*, long> Sprite_Ids;
  std::map<const Sound*, int> Sound_Numbers;
};

}  // namespace core_test

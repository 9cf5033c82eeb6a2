// A started game for the interface's tests: every picture of the interface,
// the items, the torch, the gargoyle and the portraits is a tiny fake sprite at
// its id, every sound a fake at its number (as for the play tests), and draws
// and plays are recorded so a test reads back ids and numbers, in order.
#pragma once

#include <map>
#include <ostream>
#include <vector>

#include "core/game_main.h"
#include "core/mouse_interaction.h"
#include "core/world_state.h"
#include "resources/catalogue.h"
#include "resources/resource_tables.h"
#include "play_fixtures.h"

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

class Interface_Test : public Playing_Game {
 protected:
  void SetUp() override {
    Playing_Game::SetUp();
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
    headless_record_draws(true);
    headless_clear_logs();
  }
  void TearDown() override {
    headless_record_draws(false);
    Playing_Game::TearDown();
    for (const auto& [sprite, id] : Sprite_Ids) {
      Sprite_Table[id] = nullptr;
      spr_free(const_cast<Sprite*>(sprite));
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
    for (const Played& play : Playing_Game::Sounds()) {
      out.push_back(play.Number);
      EXPECT_EQ(play.Volume, 100);
    }
    return out;
  }

  // The whole screen black, for a test that reads drawn pixels back.
  static void Clear_Screen() {
    draw_target_screen();
    draw_begin();
    draw_box(0, 0, Screen_Width, Screen_Height, rgb(0, 0, 0));
    draw_end();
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
};

}  // namespace core_test

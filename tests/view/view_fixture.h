// A world for the view's tests: every catalogue picture is a tiny fake sprite at
// its id, the party stands on level 1 of an open map, and every sprite draw is
// recorded, so a test reads back which ids were drawn where, in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/media_fixtures.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/resource_tables.h"

struct Drawn {
  long Id;  // -1 for a sprite that is not one of the fakes
  int X, Y;
  int Mode;
  bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.Id << " @" << d.X << "," << d.Y << " mode " << d.Mode << "}";
}

// Keyed draws at a point, the way the view draws.
inline Drawn Keyed(long id, int x, int y) { return {id, x, y, 1}; }

class View_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    headless_enable();
    scr_init();
    spr_set_key_color(-1, 255, 0, 255);
    // A 1 x 1 picture: the view's tests look at ids, not pixels.
    const fixture::Bytes bmp = fixture::Bmp(1, 1, 24, {0x1E140A});
    for (const Catalogue_Entry& entry : Catalogue()) {
      if (entry.Kind != Resource_Kind::Picture || Fakes().count(entry.Number)) continue;
      Sprite* sprite = spr_load_mem(bmp.data(), bmp.size());
      ASSERT_NE(sprite, nullptr);
      Fakes()[entry.Number] = sprite;
      Ids()[sprite] = entry.Number;
    }
  }

  void SetUp() override {
    Create_World_Tables();
    Create_Resource_Tables();
    for (const auto& [id, sprite] : Fakes()) Sprite_Table[id] = sprite;
    // Level 1 of set "02", every side open, the party in the middle facing North.
    for (int x = 0; x < Map_Size; ++x)
      for (int y = 0; y < Map_Size; ++y)
        for (int side = 1; side <= 4; ++side) Level_Map[1][x][y][side] = "00";
    Current_Wallset = "02";
    Party.Level = 1;
    Party.X = 10;
    Party.Y = 20;
    Party.Facing = North;
    headless_record_draws(true);
    headless_clear_logs();
  }

  void TearDown() override { headless_record_draws(false); }

  // The draws since the last call.
  static std::vector<Drawn> Draws() {
    std::vector<Drawn> out;
    for (const Headless_Draw& d : headless_draw_log()) {
      const auto it = Ids().find(d.sprite);
      out.push_back({it == Ids().end() ? -1 : it->second, d.x, d.y, d.mode});
    }
    headless_clear_logs();
    return out;
  }

  static std::map<long, Sprite*>& Fakes() {
    static std::map<long, Sprite*> fakes;
    return fakes;
  }
  static std::map<const Sprite*, long>& Ids() {
    static std::map<const Sprite*, long> ids;
    return ids;
  }
};

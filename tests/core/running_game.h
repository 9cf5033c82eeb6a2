// A game started headless in a temporary working folder, and frames on the
// virtual clock.
#pragma once

#include "core/game_main.h"
#include "core_fixtures.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace core_test {

// Nothing held, nothing recorded, nothing failing: the input and records that a
// test before may have left.
inline void Quiet_Headless() {
  headless_enable();
  headless_fail(Headless_Failure::None);
  for (int code = 0; code < 256; ++code) headless_set_key(code, false);
  for (int button = 1; button <= 3; ++button) headless_set_button(button, false);
  headless_set_clock(10'000'000);
  headless_record_draws(false);
  headless_clear_logs();
  sys_wait_message();  // ends a screen loss that a test left pending
}

class Running_Game : public ::testing::Test {
 protected:
  void SetUp() override {
    Quiet_Headless();
    ASSERT_EQ(Game_Start(), 0);
  }
  void TearDown() override { Shutdown_Libraries(); }

  // One frame after the clock moved on by ms; true when the game ends.
  static bool Frame(std::uint32_t ms = 13) {
    headless_advance_clock(ms);
    return Game_Frame();
  }

  Temp_Folder folder;
};

}  // namespace core_test

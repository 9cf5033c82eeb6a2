// The mouse buttons from real SDL events, outside headless mode (SDL's dummy
// video driver): what each poll reads after presses and releases.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class Mouse_Events : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(scr_init(), 0);
    ASSERT_NE(scr_open(Screen_Width, Screen_Height, 32, "Grimvault", 0, 75), 0);
    ASSERT_NE(kbd_init(), 0);
    ASSERT_NE(mouse_init(), 0);
    mouse_poll();
  }
  void TearDown() override {
    mouse_shutdown();
    kbd_shutdown();
    scr_shutdown();
  }

  static void Push(int sdl_button, bool down) { ASSERT_TRUE(push_sdl_button_event(sdl_button, down)); }
};

struct Button_Case {
  int sdl_button;
  int game_button;
};
// SDL numbers the middle button 2 and the right 3; the game the other way round.
constexpr Button_Case Buttons[] = {{1, 1}, {3, 2}, {2, 3}};

// A tap whose press and release both came before the poll reads as down at
// that one poll, so it acts once and never twice.
TEST_F(Mouse_Events, APressAndReleaseBeforeOnePollReadDownForThatPoll) {
  for (const Button_Case& c : Buttons) {
    SCOPED_TRACE(c.game_button);
    Push(c.sdl_button, true);
    Push(c.sdl_button, false);
    mouse_poll();
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(mouse_button(b), b == c.game_button ? 1 : 0) << b;
    mouse_poll();
    EXPECT_EQ(mouse_button(c.game_button), 0);
  }
}

// A held button reads down at every poll while held, as one press, and up at
// the poll after its release.
TEST_F(Mouse_Events, AHeldButtonReadsDownUntilItsRelease) {
  for (const Button_Case& c : Buttons) {
    SCOPED_TRACE(c.game_button);
    Push(c.sdl_button, true);
    for (int poll = 0; poll < 3; ++poll) {
      mouse_poll();
      EXPECT_EQ(mouse_button(c.game_button), 1) << poll;
    }
    Push(c.sdl_button, false);
    mouse_poll();
    EXPECT_EQ(mouse_button(c.game_button), 0);
  }
}

}  // namespace

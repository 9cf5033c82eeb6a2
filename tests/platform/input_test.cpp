// Keys and mouse as the game polls them, scripted headless.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// The fixture releases all 256 key codes and buttons 1 to 3, puts the mouse at 0,0, then polls
// both devices. This keeps state from one test from leaking into the next.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int code = 0; code < 256; ++code) headless_set_key(code, false);
    for (int b = 1; b <= 3; ++b) headless_set_button(b, false);
    headless_set_mouse(0, 0);
    // The headless setters only stage state, and the query functions read what the last poll took
    // in, so this poll is what applies the reset.
    kbd_poll();
    mouse_poll();
  }
};

TEST_F(Input, KeysAreSeenAtTheNextPoll) {
  // The poll counter shows that each kbd_poll call counts exactly once.
  const std::uint64_t polls = headless_poll_count();
  headless_set_key(Key_Keypad8, true);
  EXPECT_EQ(kbd_down(Key_Keypad8), 0);
  kbd_poll();
  EXPECT_EQ(headless_poll_count(), polls + 1);
  // A held key reads as 128, not 1, so callers must test for nonzero rather than compare with 1.
  EXPECT_EQ(kbd_down(Key_Keypad8), 128);
  EXPECT_EQ(kbd_down(Key_Keypad2), 0);
  headless_set_key(Key_Keypad8, false);
  headless_set_key(Key_Escape, true);
  headless_set_key(Key_F12, true);
  kbd_poll();
  EXPECT_EQ(kbd_down(Key_Keypad8), 0);
  EXPECT_EQ(kbd_down(Key_Escape), 128);
  EXPECT_EQ(kbd_down(Key_F12), 128);
  // Codes outside 0 to 255 read as 0 instead of indexing outside the key table.
  EXPECT_EQ(kbd_down(-1), 0);
  EXPECT_EQ(kbd_down(256), 0);
}

// A key pressed and released between two polls reads as held at the next poll
// and only there; a key held across polls reads as held while it is held.
TEST_F(Input, ATapBetweenPollsIsHeldForOnePoll) {
  // The press and release both happen before a poll, so only the latched tap can make the next
  // poll see the key.
  headless_set_key(Key_Keypad4, true);
  headless_set_key(Key_Keypad4, false);
  EXPECT_EQ(kbd_down(Key_Keypad4), 0);
  kbd_poll();
  EXPECT_EQ(kbd_down(Key_Keypad4), 128);
  kbd_poll();
  EXPECT_EQ(kbd_down(Key_Keypad4), 0);

  headless_set_key(Key_Keypad9, true);
  for (int poll = 0; poll < 3; ++poll) {
    kbd_poll();
    EXPECT_EQ(kbd_down(Key_Keypad9), 128) << poll;
  }
  headless_set_key(Key_Keypad9, false);
  kbd_poll();
  EXPECT_EQ(kbd_down(Key_Keypad9), 0) << "a release after a held poll is seen at once";
}

TEST_F(Input, MouseStaysOnTheScreen) {
  struct Case {
    int x, y, want_x, want_y;
  };
  // Coordinates are clamped to 0–639 and 0–479. For example, 640,480 becomes 639,479, and 10000,7
  // clamps only x, giving 639,7.
  const Case cases[] = {{320, 240, 320, 240}, {-5, -1, 0, 0}, {640, 480, 639, 479}, {10000, 7, 639, 7}};
  for (const Case& c : cases) {
    headless_set_mouse(c.x, c.y);
    mouse_poll();
    EXPECT_EQ(mouse_x(), c.want_x);
    EXPECT_EQ(mouse_y(), c.want_y);
  }
}

TEST_F(Input, ButtonsByTheGamesNumbers) {
  headless_set_button(3, true);
  // The button is not seen until mouse_poll takes it in.
  EXPECT_EQ(mouse_button(3), 0);
  mouse_poll();
  EXPECT_EQ(mouse_button(1), 0);
  EXPECT_EQ(mouse_button(2), 0);
  EXPECT_NE(mouse_button(3), 0);
  headless_set_button(1, true);
  mouse_poll();
  EXPECT_NE(mouse_button(1), 0);
  // Buttons are numbered 1 to 3, so 0 and 4 always read as 0.
  EXPECT_EQ(mouse_button(0), 0);
  EXPECT_EQ(mouse_button(4), 0);
}

TEST_F(Input, MoveToPlacesThePointerAtOnce) {
  headless_set_mouse(5, 5);
  // Unlike the headless setters, mouse_move_to changes the reported position at once, with no
  // poll.
  mouse_move_to(320, 240);
  EXPECT_EQ(mouse_x(), 320);
  EXPECT_EQ(mouse_y(), 240);
  mouse_poll();  // the pointer stays where it was moved
  EXPECT_EQ(mouse_x(), 320);
  // A later headless position, taken in by a poll, replaces the moved-to position.
  headless_set_mouse(100, 101);
  mouse_poll();
  EXPECT_EQ(mouse_y(), 101);
}

}  // namespace

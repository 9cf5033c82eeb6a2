// The display, its failures, a lost screen, the quit request and the message box, headless.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Each test starts with no injected failure and empty logs, and ends with failures cleared and the
// screen shut down, so a test stopped by an ASSERT leaves nothing open for the next.
class Display : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_fail(Headless_Failure::None);
    headless_clear_logs();
  }
  void TearDown() override {
    headless_fail(Headless_Failure::None);
    scr_shutdown();
  }
};

TEST_F(Display, OpensPresentsWithoutPacingAndKeepsTheBackBuffer) {
  ASSERT_NE(scr_init(), 0);
  ASSERT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  scr_set_frame_rate(80);
  draw_box(0, 0, Screen_Width, Screen_Height, rgb(1, 2, 3));
  const std::uint64_t before = headless_present_count();
  for (int i = 0; i < 100; ++i) scr_flip();  // a real pacing would take over a second here
  // Headless flips count presents without waiting, so 100 flips add exactly 100.
  EXPECT_EQ(headless_present_count(), before + 100);
  // The box drawn before the flips is still there, so flipping keeps the back buffer.
  EXPECT_EQ(headless_screen_pixel(320, 240), rgb(1, 2, 3));
  EXPECT_EQ(scr_active(), 1);
  EXPECT_EQ(sys_quit_requested(), 0);
}

// Each start returns 0 while its own failure is injected and nonzero once it is cleared; the
// Screen failure hits scr_open rather than scr_init.
TEST_F(Display, FailuresAreInjectedPerFacility) {
  struct Case {
    Headless_Failure failure;
    int (*start)();
  };
  const Case cases[] = {{Headless_Failure::Sprite_Display, scr_init},
                        {Headless_Failure::Keyboard, kbd_init},
                        {Headless_Failure::Mouse, mouse_init},
                        {Headless_Failure::Sound, snd_init}};
  for (const Case& c : cases) {
    headless_fail(c.failure);
    EXPECT_EQ(c.start(), 0);
    headless_fail(Headless_Failure::None);
    EXPECT_NE(c.start(), 0);
  }
  headless_fail(Headless_Failure::Screen);
  EXPECT_EQ(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  headless_fail(Headless_Failure::None);
  EXPECT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  // These three were left running by the loop's second starts.
  snd_shutdown();
  mouse_shutdown();
  kbd_shutdown();
}

TEST_F(Display, LostScreenComesBackAfterWaitingForMessages) {
  ASSERT_NE(scr_init(), 0);
  ASSERT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  headless_lose_screen();
  EXPECT_EQ(scr_active(), 0);
  // Processing messages and flipping do not bring the lost screen back.
  sys_process_messages();
  scr_flip();
  EXPECT_EQ(scr_active(), 0);  // only waiting for the window brings it back
  sys_wait_message();
  EXPECT_EQ(scr_active(), 1);
  // Closing and opening again gives an active screen.
  scr_close();
  EXPECT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
  EXPECT_EQ(scr_active(), 1);
}

// SIGINT and SIGTERM each set the quit request; shutting down and starting again clears it, so the
// second signal starts from 0.
TEST_F(Display, SignalsAskToQuitUntilShutdown) {
  ASSERT_NE(scr_init(), 0);
  for (int signal_number : {SIGINT, SIGTERM}) {
    EXPECT_EQ(sys_quit_requested(), 0);
    std::raise(signal_number);
    EXPECT_EQ(sys_quit_requested(), 1);
    scr_shutdown();
    ASSERT_NE(scr_init(), 0);
  }
}

// Passes by not crashing: every shutdown, flip and message call runs with nothing started.
TEST_F(Display, ShutdownsAreHarmlessWhenNothingStarted) {
  scr_close();
  scr_shutdown();
  mouse_shutdown();
  kbd_shutdown();
  snd_shutdown();
  font_shutdown();
  file_shutdown();
  scr_flip();
  sys_process_messages();
  sys_wait_message();
}

TEST_F(Display, MessageBoxIsRecorded) {
  // Headless, the box is not shown; its title and text are recorded instead.
  msg_box("Error", "Can't open the sprite system", 0);
  ASSERT_EQ(headless_message_boxes().size(), 1u);
  EXPECT_EQ(headless_message_boxes()[0].title, "Error");
  EXPECT_EQ(headless_message_boxes()[0].text, "Can't open the sprite system");
}

}  // namespace

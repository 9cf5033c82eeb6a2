// The message log: posts, the scroll after the drawing, colours and the ten-second timer.
#include "core/message_log.h"

#include "core_fixtures.h"
#include "platform/platform.h"
#include "running_game.h"

namespace {

using namespace core_test;

class Message_Log_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Quiet_Headless();
    Fresh_World();
    headless_record_draws(true);
    Draw_Messages();  // the first call's timed scroll, due at once
  }
  // One frame's log drawing, the clock moved on by ms first.
  static std::vector<Headless_Text> Draw(std::uint32_t ms = 13) {
    headless_advance_clock(ms);
    headless_clear_logs();
    Draw_Messages();
    return headless_text_log();
  }
  static std::string Line(int n) { return Message_Log.Lines[n - 1]; }
};

TEST_F(Message_Log_Test, OnlyTheLastPostOfAFrameReachesTheLogAndShowsAFrameLater) {
  Post_Message("first", 250, 200, 50);
  Post_Message("second", 250, 50, 50);
  EXPECT_TRUE(Draw().empty()) << "drawn before the scroll; an empty line draws nothing";
  EXPECT_EQ(Line(1), "second");
  EXPECT_EQ(Line(2), "");
  EXPECT_EQ(Message_Log.New_Message, "");

  // Four lines from the top, oldest first, each shadow 2 pixels right and down first.
  Post_Message("third", 255, 255, 0);
  Draw();
  auto shown = Draw();
  ASSERT_EQ(shown.size(), 4u);
  Message_Log.Lines[3] = "top";
  Message_Log.Lines[2] = "next";
  shown = Draw();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(std::make_tuple(shown[0].x, shown[0].y, shown[0].text), std::make_tuple(14, 322, std::string("top")));
  EXPECT_EQ(std::make_tuple(shown[2].x, shown[2].y, shown[2].text), std::make_tuple(14, 332, std::string("next")));
  shown.erase(shown.begin(), shown.begin() + 4);
  const struct {
    int x, y;
    const char* text;
    Colour colour;
  } expected[] = {{14, 342, "second", rgb(0, 0, 0)}, {12, 340, "second", rgb(250, 50, 50)},
                  {14, 352, "third", rgb(0, 0, 0)},  {12, 350, "third", rgb(255, 255, 0)}};
  ASSERT_EQ(shown.size(), std::size(expected));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].x, expected[i].x);
    EXPECT_EQ(shown[i].y, expected[i].y);
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_EQ(shown[i].colour, expected[i].colour);
    EXPECT_EQ(shown[i].font, 1);
  }
}

TEST_F(Message_Log_Test, LinesMoveUpWithTheirColoursAndTheOldestIsLost) {
  const char* texts[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) {
    Post_Message(texts[i], i, 10 * i, 100 + i);
    Draw();
  }
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Line(n), texts[5 - n]);
    const Message_Colour& c = Message_Log.Colours[n];
    EXPECT_EQ(std::make_tuple(c.Red, c.Green, c.Blue), std::make_tuple(5 - n, 10 * (5 - n), 105 - n));
  }
}

TEST_F(Message_Log_Test, TheTimerScrollsAnEmptyLineEveryTenSecondsAndAPostDoesNotRestartIt) {
  Post_Message("news", 55, 255, 0);
  Draw(4'000);
  EXPECT_EQ(Line(1), "news");
  Draw(5'999);  // 9,999 ms after the first scroll: not yet
  EXPECT_EQ(Line(1), "news");
  Post_Message("late", 250, 200, 50);
  Draw(1);  // the timed scroll and the post make one scroll
  EXPECT_EQ(Line(1), "late");
  EXPECT_EQ(Line(2), "news");
  EXPECT_EQ(Line(3), "");
  Draw(9'999);
  EXPECT_EQ(Line(1), "late");
  for (int scroll = 1; scroll <= 4; ++scroll) Draw(10'000);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Line(n), "") << n;
}

// Posts of two frames in a row both reach the log through the real frame.
TEST(Message_Log_Frames, PostsOfConsecutiveFramesBothArrive) {
  Temp_Folder folder;
  Quiet_Headless();
  ASSERT_EQ(Game_Start(), 0);
  Game_Frame();
  Post_Message("earlier", 250, 200, 50);
  headless_advance_clock(13);
  Game_Frame();
  Post_Message("later", 250, 200, 50);
  headless_advance_clock(13);
  Game_Frame();
  EXPECT_EQ(Message_Log.Lines[0], "later");
  EXPECT_EQ(Message_Log.Lines[1], "earlier");
  Shutdown_Libraries();
}

}  // namespace

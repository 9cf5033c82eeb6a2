// The debug column's texts and the frame counter.
#include "core/debug_overlay.h"

#include "core/adventure_reader.h"
#include "core/party_movement.h"
#include "core/world_state.h"
#include "view/first_person_view.h"
#include "running_game.h"

namespace {

using namespace core_test;

class Debug_Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    Quiet_Headless();
    Fresh_World();
    headless_record_draws(true);
  }
  // The texts of one Draw_Debug.
  static std::vector<Headless_Text> Column() {
    headless_clear_logs();
    Draw_Debug();
    return headless_text_log();
  }
};

TEST_F(Debug_Overlay, LabelsAndValues) {
  Party.X = 7;
  Party.Y = -3;
  Party.Level = 12;
  Backdrop_Toggle = 2;
  Command_Keys[0] = 128;
  Party.Walking_Count = 1;
  Dummy_line = "0";
  Debug_line02 = "44";
  Wallstring = "1020110";  // whatever view an earlier test drew last
  const char* expected[] = {"Party X :7",      "Party Y :-3",     "Party L :12",     "Backdrop:2",
                            "Wallstring:1020110", "Press Up:128",    "Walking :1",      "Dummy_line:0",
                            "Debug_line01:",   "Debug_line02:44", "Debug_line03:",   "Debug_line04:",
                            "Debug_line05:",   "Debug_line06:",   "Debug_line07:",   "Debug_line08:",
                            "Debug_line09:",   "Debug_line10:",   "Debug_line11:",   "Debug_line12:",
                            "Debug_line13:"};
  const auto texts = Column();
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i]);
    EXPECT_EQ(texts[i].x, 430);
    EXPECT_EQ(texts[i].y, 5 + 10 * static_cast<int>(i));
    EXPECT_EQ(texts[i].colour, rgb(0, 255, 0));
  }
}

// The last line shows the frame of slot 1's decoration as taken a frame before.
TEST_F(Debug_Overlay, DecorationFrameLagsOneFrame) {
  Party.Level = 3;
  Animated_Decors[3][1].Frame = 5;
  EXPECT_EQ(Column().back().text, "Debug_line13:");
  Animated_Decors[3][1].Frame = 6;
  EXPECT_EQ(Column().back().text, "Debug_line13:5");
  EXPECT_EQ(Column().back().text, "Debug_line13:6");
}

// The count of a whole second, one clock reading a call.
TEST(Frame_Counter, ReportsThePreviousSecond) {
  Quiet_Headless();
  Create_World_Tables();
  const std::int64_t second = 1'700'000'000;
  headless_set_date(second);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(Frames_Per_Second(), 0) << "during the first second";
  headless_set_date(second + 1);
  EXPECT_EQ(Frames_Per_Second(), 80);
  for (int i = 0; i < 40; ++i) Frames_Per_Second();
  headless_set_date(second + 2);
  EXPECT_EQ(Frames_Per_Second(), 41);
  headless_set_date(second + 60);  // a minute without a frame
  EXPECT_EQ(Frames_Per_Second(), 0);
}

}  // namespace

// The score: the banded transfer every 50 ms and the counter's drawing.
#include <limits>

#include "core/message_log.h"
#include "core_fixtures.h"
#include "platform/platform.h"
#include "running_game.h"

namespace {

using namespace core_test;

// The game is not started here; only a fresh world and the recording of draws are set up.
class Score_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Quiet_Headless();
    Fresh_World();
    headless_record_draws(true);
    Draw_Score();  // the first call's step, due at once, with nothing pending
  }
  // The logs are cleared just before the draw, so the returned text log holds only what this one
  // call drew.
  static std::vector<Headless_Text> Step(std::uint32_t ms = 50) {
    headless_advance_clock(ms);
    headless_clear_logs();
    Draw_Score();
    return headless_text_log();
  }
};

// Each run lists the pending points after each step, starting from the initial value; 45 drops by
// 5 down to 35, by 4 down to 27, by 3 down to 18, by 2 down to 8, then by 1, and 90 drops by 10
// down to 40 before following the same path.
TEST_F(Score_Test, PendingPointsRunIntoTheScoreByBands) {
  const struct {
    int pending;
    std::vector<int> run;
  } cases[] = {
      {45, {45, 40, 35, 31, 27, 24, 21, 18, 16, 14, 12, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {90, {90, 80, 70, 60, 50, 40, 35, 31, 27, 24, 21, 18, 16, 14, 12, 10, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {450, {450, 414, 378, 353, 328, 303, 278, 253, 228, 203, 178}},
      {-7, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pending);
    Score = 1000;
    Pending_Score = static_cast<std::int16_t>(c.pending);
    std::vector<int> run = {c.pending < 0 ? 0 : c.pending};
    int moved = 0;
    for (std::size_t i = 1; i < c.run.size(); ++i) {
      // A negative pending amount counts as zero moved, so the -7 case must leave Score at 1000.
      const int before = Pending_Score < 0 ? 0 : Pending_Score;
      Step();
      moved += before - Pending_Score;
      run.push_back(Pending_Score);
    }
    EXPECT_EQ(run, c.run);
    EXPECT_EQ(Score, 1000 + moved);
  }
}

TEST_F(Score_Test, OneStepEvery50Milliseconds) {
  Pending_Score = 45;
  // After 49 ms there is no step; the one more millisecond brings the total to 50, which is due,
  // and a further 0 ms right after it is not.
  Step(49);
  EXPECT_EQ(Pending_Score, 45);
  Step(1);
  EXPECT_EQ(Pending_Score, 40);
  Step(0);
  EXPECT_EQ(Pending_Score, 40);
}

TEST_F(Score_Test, CounterDrawing) {
  const struct {
    std::int32_t score;
    const char* text;
    int x, y, font;
  } cases[] = {{0, "0000000", 307, 295, 2},
               {1234, "0001234", 307, 295, 2},
               {9'999'999, "9999999", 307, 295, 2},
               {10'000'000, "Record Broken", 272, 295, -1},
               {std::numeric_limits<std::int32_t>::max(), "Record Broken", 272, 295, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Score = c.score;
    const auto texts = Step(0);
    // A shadow is drawn first, in black and 2 pixels right and down, and then the text itself; a
    // score of 10,000,000 or more shows "Record Broken" at x 272 in font -1.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(std::make_tuple(texts[0].x, texts[0].y, texts[0].colour, texts[0].font),
              std::make_tuple(c.x + 2, c.y + 2, rgb(0, 0, 0), c.font));
    EXPECT_EQ(texts[1].text, c.text);
    EXPECT_EQ(std::make_tuple(texts[1].x, texts[1].y, texts[1].colour, texts[1].font),
              std::make_tuple(c.x, c.y, rgb(187, 189, 3), c.font));
  }
  Score = -1;
  EXPECT_TRUE(Step(0).empty());
}

TEST_F(Score_Test, PendingAndScoreStopAtTheirLargestValues) {
  Pending_Score = 32'700;
  // 32,700 + 45 gives 32,745, and a further 45 would reach 32,790, so pending stops at 32,767, the
  // largest int16 value.
  Earn_Points(45);
  Earn_Points(45);
  EXPECT_EQ(Pending_Score, 32'767);
  Pending_Score = 0;
  Earn_Points(45);
  EXPECT_EQ(Pending_Score, 45);

  Score = std::numeric_limits<std::int32_t>::max() - 10;
  Pending_Score = 400;
  // This step moves 36 points, but Score stops at the largest int32 value, while pending still
  // drops from 400 to 364.
  Step();
  EXPECT_EQ(Score, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Pending_Score, 364);
}

}  // namespace

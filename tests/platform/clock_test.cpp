// The clock, the date pattern, the periodic test and the random numbers.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

TEST(Clock, HeadlessClockIsSettable) {
  headless_set_clock(10'000'000);
  EXPECT_EQ(ticks_ms(), 10'000'000u);
  headless_advance_clock(13);
  EXPECT_EQ(ticks_ms(), 10'000'013u);
  // 0xFFFFFFF0 plus 0x20 is 0x100000010, and only the low 32 bits, 0x10, remain.
  headless_set_clock(0xFFFFFFF0u);
  headless_advance_clock(0x20);
  EXPECT_EQ(ticks_ms(), 0x10u);  // wraps like the 32-bit tick
}

TEST(Clock, PeriodicTestHoldsAcrossTheWrap) {
  struct Case {
    std::uint32_t now, last, period;
    bool due;
  };
  // A period is due when now minus last, in unsigned 32-bit arithmetic, reaches the period: 0x10 -
  // 0xFFFFFF00 wraps to 0x110, which is due, while 0x5 - 0xFFFFFF10 wraps to 0xF5, which is not.
  const Case cases[] = {
      {1000, 600, 400, true},         {999, 600, 400, false},     {0x00000010, 0xFFFFFF00, 0x100, true},
      {0x00000005, 0xFFFFFF10, 0x100, false}, {5, 0, 3, true},    {10'000'000, 0, 400, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ticks_passed(c.now, c.last, c.period), c.due) << c.now << " " << c.last;
}

TEST(Clock, DateFormatWritesTheSeconds) {
  std::tm local{};
  local.tm_year = 124, local.tm_mon = 2, local.tm_mday = 9;
  local.tm_hour = 12, local.tm_min = 34, local.tm_sec = 7;
  // -1 lets mktime decide daylight saving itself; the seconds checked below do not depend on it.
  local.tm_isdst = -1;
  const std::int64_t date = static_cast<std::int64_t>(std::mktime(&local));
  EXPECT_EQ(date_format(date, "%ss"), "07");
  // Only "%ss" is a pattern, so the third s stays literal; a lone "%s" followed by "%" is left as
  // it stands.
  EXPECT_EQ(date_format(date, "%sss"), "07s");
  EXPECT_EQ(str_to_int(date_format(date, "%sss")), 7);
  // 7 seconds plus 52 is 59, still inside the same minute.
  EXPECT_EQ(date_format(date + 52, "at %ss!"), "at 59!");
  EXPECT_EQ(date_format(date, "%s%"), "%s%");
  headless_set_date(date + 1);
  // The headless date set one second later makes date_now() read 08.
  EXPECT_EQ(date_format(date_now(), "%ss"), "08");
}

TEST(Clock, RandomStaysInRangeAndRepeats) {
  headless_seed_random(42);
  std::vector<int> first;
  bool saw_zero = false, saw_top = false;
  for (int i = 0; i < 500; ++i) {
    // random_upto(3) is inclusive at both ends; 500 draws must reach both 0 and 3.
    const int r = random_upto(3);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 3);
    saw_zero |= r == 0, saw_top |= r == 3;
    first.push_back(r);
  }
  EXPECT_TRUE(saw_zero && saw_top);
  // Seeding with the same number again must repeat the same 500 values.
  headless_seed_random(42);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(random_upto(3), first[static_cast<std::size_t>(i)]);
  EXPECT_EQ(random_upto(0), 0);
}

}  // namespace

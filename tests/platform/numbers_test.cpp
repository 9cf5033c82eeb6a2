// The game's one rule for numbers in text.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(Numbers, ReadByTheOneRule) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0A", 0},          {" 8", 8},          {"$F", 15},       {"$1f", 31},     {"%101", 5},
      {"-3", -3},         {"", 0},            {"+7", 7},        {"\t \t12", 12}, {"12ab", 12},
      {"abc", 0},         {"-", 0},           {"$", 0},         {"%2", 0},       {"- 5", 0},
      {"-$10", -16},      {"07", 7},          {"2147483647", 2147483647},
      {"4294967297", 1},  // a long run of digits wraps instead of failing
      {"99999999999999999999", 1661992959},
      {"59s", 59},
  };
  for (const Case& c : cases) EXPECT_EQ(str_to_int(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace

// The numbers of the gauges and bars: a percent that a broken maximum cannot
// poison, and one rule for showing a float as a whole number.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The nearest whole number, halves away from zero; NaN gives 0 and a value
// beyond the 32-bit range gives the range's end.
inline std::int32_t Nearest_Whole(float value) {
  if (std::isnan(value)) return 0;
  const double lowest = std::numeric_limits<std::int32_t>::min();
  const double highest = std::numeric_limits<std::int32_t>::max();
  const double clamped = value < lowest ? lowest : value > highest ? highest : value;
  return static_cast<std::int32_t>(std::lround(clamped));
}

// value / maximum x 100; a maximum of 0 or less (or NaN) shows 0 percent.
inline float Percent_Of(float value, float maximum) {
  if (!(maximum > 0.0f)) return 0.0f;
  return value / maximum * 100.0f;
}

// A bar's percent: 100 or more counts as 100, 0 or less (or NaN) as 0.
inline float Bar_Percent(float percent) {
  if (percent >= 100.0f) return 100.0f;
  if (!(percent > 0.0f)) return 0.0f;
  return percent;
}

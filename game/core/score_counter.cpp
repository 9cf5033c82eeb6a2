// The score counter: pending points run into the score a band at a time every
// 50 ms, and the seven-digit counter is drawn.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/message_log.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t Transfer_Period_Ms = 50;
constexpr int Largest_Shown_Score = 9'999'999;

// Points moved in one step, by how many are pending.
int Transfer_Amount(int pending) {
  if (pending <= 0) return 0;
  if (pending <= 9) return 1;
  if (pending <= 19) return 2;
  if (pending <= 29) return 3;
  if (pending <= 39) return 4;
  if (pending <= 49) return 5;
  if (pending <= 99) return 10;
  if (pending <= 199) return 15;
  if (pending <= 399) return 25;
  return 36;
}

void Transfer_Step() {
  if (Pending_Score <= 0) Pending_Score = 0;
  const int amount = Transfer_Amount(Pending_Score);
  Pending_Score = static_cast<std::int16_t>(Pending_Score - amount);
  const std::int64_t total = std::int64_t{Score} + amount;
  Score = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void Draw_Shadowed(int x, int y, const std::string& text) {
  draw_text(x + 2, y + 2, text, rgb(0, 0, 0));
  draw_text(x, y, text, rgb(187, 189, 3));
}

}  // namespace

void Earn_Points(int points) {
  const std::int64_t total = std::int64_t{Pending_Score} + points;
  Pending_Score = static_cast<std::int16_t>(std::clamp<std::int64_t>(
      total, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void Draw_Score() {
  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, Score_Timer.Last_Tick, Transfer_Period_Ms)) {
    Score_Timer.Last_Tick = now;
    Score_Timer.Due = 1;
  }
  if (Score_Timer.Due) {
    Score_Timer.Due = 0;
    Transfer_Step();
  }

  draw_target_screen();
  draw_begin();
  draw_mode(1);
  if (Score >= 0 && Score <= Largest_Shown_Score) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%07d", static_cast<int>(Score));
    draw_font(2);
    Draw_Shadowed(307, 295, digits);
  } else if (Score > Largest_Shown_Score) {
    draw_font(2);
    draw_font(-1);  // the system's stock font in place of font 2
    Draw_Shadowed(272, 295, "Record Broken");
  }
  draw_end();
}

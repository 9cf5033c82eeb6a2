// The gargoyle beside the view, blinking at random, and the party gauge under it.
#include <string>

#include "core/interface_panels.h"
#include "core/panel_numbers.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"

namespace {

// The gargoyle's reroll period; the timer below fires only once more than this many milliseconds
// have passed.
constexpr std::uint32_t Gargoyle_Period_Ms = 500;

// Clamps the gauge value into 0..Gauge_Maximum before the percent is taken: a value of 130 with a
// maximum of 100 becomes 100, and -5 becomes 0.
void Limit_Gauge() {
  if (Party.Gauge_Value >= Party.Gauge_Maximum) Party.Gauge_Value = Party.Gauge_Maximum;
  if (Party.Gauge_Value <= 0.0f) Party.Gauge_Value = 0.0f;
  if (Party.Gauge_Value >= Party.Gauge_Maximum) Party.Gauge_Value = Party.Gauge_Maximum;
}

}  // namespace

void Draw_Gargoyle_Gauge() {
  // Strictly more than the period, unlike the other panel timers.
  const std::uint32_t now = ticks_ms();
  // The unsigned difference stays correct when the tick counter wraps past its largest value.
  if (static_cast<std::uint32_t>(now - static_cast<std::uint32_t>(Gargoyle.Reroll_Tick)) >
      Gargoyle_Period_Ms) {
    Gargoyle.Reroll_Tick = static_cast<std::int32_t>(now);
    Gargoyle.Reroll_Due = 1;
  }
  if (Gargoyle.Reroll_Due == 1) {
    Gargoyle.Reroll_Due = 0;
    Gargoyle.Gargoyle_Frame = static_cast<std::int8_t>(1 + random_upto(3));
  }
  const int frame = Gargoyle.Gargoyle_Frame;
  // Frames 2 and 4 show picture 201, and any other frame shows picture 200, including 0 before the
  // first reroll; frames 3 and 4 also add the red dots below.
  spr_draw_keyed(Sprite_At(frame == 2 || frame == 4 ? 201 : 200), 554, 120);
  if (frame == 3 || frame == 4) {
    draw_target_screen();
    draw_begin();
    draw_plot(570, 174, rgb(157, 20, 12));
    draw_plot(571, 175, rgb(157, 20, 12));
    draw_plot(571, 174, rgb(195, 20, 12));
    draw_plot(570, 175, rgb(195, 20, 12));
    draw_end();
  }

  Limit_Gauge();
  Party.Gauge_Percent = Percent_Of(Party.Gauge_Value, Party.Gauge_Maximum);
  Draw_Vertical_Bar(Party.Gauge_Percent);

  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(1);
  draw_text(590, 395, std::to_string(Nearest_Whole(Party.Gauge_Percent)), rgb(0, 0, 255));
  draw_end();
}

void Draw_Vertical_Bar(float percent) {
  percent = Bar_Percent(percent);
  // The light bar whole, then its empty top part darkened.
  draw_target_screen();
  draw_begin();
  draw_box(594, 287, 7, 96, rgb(0, 0, 250));
  // The darkened height is 96 minus 0.96 times percent, rounded: at 25 percent the top 72 pixels
  // go dark and the bottom 24 stay light.
  draw_box(594, 287, 7, Nearest_Whole(96.0f - 0.96f * percent), rgb(0, 0, 40));
  draw_end();
}

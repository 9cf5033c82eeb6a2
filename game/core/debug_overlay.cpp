// The green debug column at the top right, and the frame counter behind "FPS:".
#include "core/debug_overlay.h"

#include "core/adventure_reader.h"
#include "core/party_movement.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "view/first_person_view.h"

void Draw_Debug() {
  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(1);
  const struct {
    const char* Label;
    std::string Value;
  } lines[] = {
      {"Party X :", std::to_string(Party.X)},
      {"Party Y :", std::to_string(Party.Y)},
      {"Party L :", std::to_string(Party.Level)},
      {"Backdrop:", std::to_string(Backdrop_Toggle)},
      {"Wallstring:", Wallstring},
      {"Press Up:", std::to_string(Command_Keys[0])},
      {"Walking :", std::to_string(Party.Walking_Count)},
      {"Dummy_line:", Dummy_line},
      {"Debug_line01:", Debug_line01},
      {"Debug_line02:", Debug_line02},
      {"Debug_line03:", Debug_line03},
      {"Debug_line04:", Debug_line04},
      {"Debug_line05:", Debug_line05},
      {"Debug_line06:", Debug_line06},
      {"Debug_line07:", Debug_line07},
      {"Debug_line08:", Debug_line08},
      {"Debug_line09:", Debug_line09},
      {"Debug_line10:", Debug_line10},
      {"Debug_line11:", Debug_line11},
      {"Debug_line12:", Debug_line12},
      {"Debug_line13:", Debug_line13},
  };
  int y = 5;
  for (const auto& line : lines) {
    draw_text(430, y, std::string(line.Label) + line.Value, rgb(0, 255, 0));
    y += 10;
  }
  // Taken after drawing, so the column shows the frame of the frame before.
  if (Level_In_Table(Party.Level))
    Debug_line13 = std::to_string(Animated_Decors[Party.Level][1].Frame);
  draw_end();
}

int Frames_Per_Second() {
  // One clock reading a call: the count always belongs to a single second.
  const std::int64_t second = date_now();
  if (second == Frames_Second) {
    ++Frames_This_Second;
  } else {
    // After a second with no frame at all, the second before this one had none.
    Frames_Previous_Count = second == Frames_Second + 1 ? Frames_This_Second : 0;
    Frames_This_Second = 1;
    Frames_Second = second;
  }
  return Frames_Previous_Count;
}

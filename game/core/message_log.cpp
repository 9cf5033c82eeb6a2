// The four-line message log: posts wait in the new-message slot and scroll in
// after the log is drawn, on a post or every ten seconds.
#include "core/message_log.h"

#include "core/world_state.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t Scroll_Period_Ms = 10'000;

Colour Colour_Of(const Message_Colour& c) { return rgb(c.Red, c.Green, c.Blue); }

void Scroll() {
  for (int line = 3; line > 0; --line) {
    Message_Log.Lines[line] = Message_Log.Lines[line - 1];
    Message_Log.Colours[line + 1] = Message_Log.Colours[line];
  }
  Message_Log.Lines[0] = Message_Log.New_Message;
  Message_Log.Colours[1] = Message_Log.Colours[0];
  Message_Log.New_Message.clear();
}

}  // namespace

void Post_Message(const std::string& text, int red, int green, int blue) {
  Message_Log.New_Message = text;
  Message_Log.Colours[0] = {red, green, blue};
  Message_Log.Post_Flag = 1;
}

void Post_In_Language(const char* english, const char* greek, int red, int green, int blue) {
  Post_Message(Language == 2 ? greek : english, red, green, blue);
}

void Draw_Messages() {
  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(1);
  // Oldest line on top; each with its shadow first.
  for (int line = 3; line >= 0; --line) {
    const int y = 350 - 10 * line;
    const std::string& text = Message_Log.Lines[line];
    draw_text(14, y + 2, text, rgb(0, 0, 0));
    draw_text(12, y, text, Colour_Of(Message_Log.Colours[line + 1]));
  }
  draw_end();

  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, static_cast<std::uint32_t>(Message_Log.Scroll_Tick), Scroll_Period_Ms)) {
    Message_Log.Scroll_Tick = static_cast<std::int32_t>(now);
    Message_Log.Post_Flag = 1;
  }
  // After the drawing: a line shifted in now shows from the next frame.
  if (Message_Log.Post_Flag == 1) {
    Message_Log.Post_Flag = 0;
    Scroll();
  }
}

// The four-line message log and the score counter.
#pragma once

#include <cstdint>
#include <string>

struct Message_Colour {
  std::int32_t Red;
  std::int32_t Green;
  std::int32_t Blue;
};

struct Message_Log_Record {
  std::string New_Message;
  std::string Lines[4];  // line 1 (newest, drawn lowest) .. line 4 as Lines[0..3]
  std::int32_t Scroll_Tick;
  std::int8_t Post_Flag;
  Message_Colour Colours[5];  // the new message's, then lines 1..4
};

// The score counter's 50 ms transfer timer.
struct Score_Timer_Record {
  std::uint32_t Last_Tick;
  std::int8_t Due;
};

extern Message_Log_Record Message_Log;
extern std::int32_t Score;
extern std::int16_t Pending_Score;
extern Score_Timer_Record Score_Timer;

// Any routine that reports to the player: the log takes the message in at the next frame.
void Post_Message(const std::string& text, int red, int green, int blue);
// Any routine with a text in both languages: posts the one the game plays in.
void Post_In_Language(const char* english, const char* greek, int red, int green, int blue);
// Whoever earns points (a discovered secret passage): adds them to Pending_Score,
// which stops at its largest value instead of wrapping.
void Earn_Points(int points);
// Render_Frame, after the character panels.
void Draw_Messages();
// Render_Frame, last drawer of the frame.
void Draw_Score();

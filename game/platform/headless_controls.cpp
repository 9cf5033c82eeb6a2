// The headless controls: scripted input, injected failures and screen loss, and
// the records of what the game presented, played, drew and reported.
#include <algorithm>
#include <array>

#include "platform_internal.h"
#include "png_writer.h"

namespace {

// The one facility made to fail. Setting another replaces it, and None makes none fail.
Headless_Failure Failing = Headless_Failure::None;
// Set by headless_lose_screen and cleared only by Headless_Screen_Regained. It is read only while
// headless mode is on.
bool Screen_Lost = false;
std::uint64_t Presents = 0;
std::uint64_t Polls = 0;

// Indexed by scan code 0..255. Scripted_Buttons is indexed by the game's button numbers 1..3, and
// slot 0 is never set by headless_set_button.
std::array<bool, 256> Scripted_Keys{};
int Scripted_Mouse_X = 0;
int Scripted_Mouse_Y = 0;
std::array<bool, 4> Scripted_Buttons{};

bool Recording_Draws = false;
std::vector<Headless_Sound_Play> Sound_Log;
std::vector<Headless_Message_Box> Message_Boxes;
std::vector<Headless_Draw> Draw_Log;
std::vector<Headless_Text> Text_Log;

}  // namespace

// ---- Controls of headless.h --------------------------------------------------

void headless_set_key(int scan_code, bool down) {
  if (scan_code < 0 || scan_code >= 256) return;
  // Latching only on an up-to-down change means a key set down and back up before the next poll
  // still reads as held at that poll. A second down while already down latches nothing.
  if (down && !Scripted_Keys[static_cast<std::size_t>(scan_code)]) Key_Latch_Press(scan_code);
  Scripted_Keys[static_cast<std::size_t>(scan_code)] = down;
}

void headless_set_mouse(int x, int y) {
  Scripted_Mouse_X = x;
  Scripted_Mouse_Y = y;
}

void headless_set_button(int button, bool down) {
  if (button < 1 || button > 3) return;
  // A release never latches. In headless mode mouse_poll overwrites Button_Held from the script,
  // so only the press latch carries a tap across a poll.
  if (down && !Scripted_Buttons[static_cast<std::size_t>(button)]) Button_Latch(button, true);
  Scripted_Buttons[static_cast<std::size_t>(button)] = down;
}

std::uint64_t headless_poll_count() { return Polls; }

void headless_fail(Headless_Failure facility) { Failing = facility; }

void headless_lose_screen() { Screen_Lost = true; }

const std::uint32_t* headless_screen() { return Back_Buffer(); }

std::uint32_t headless_screen_pixel(int x, int y) {
  // Outside the screen reads 0, the same as a black pixel. For example (640, 0) gives 0.
  if (x < 0 || y < 0 || x >= Screen_Width || y >= Screen_Height) return 0;
  // Rows are packed one after another: (3, 2) is element 2 * 640 + 3 = 1283.
  return Back_Buffer()[y * Screen_Width + x];
}

bool headless_write_screen_png(const std::string& path) {
  return write_png(path, Screen_Width, Screen_Height, Back_Buffer());
}

std::uint64_t headless_present_count() { return Presents; }

// The logs are handed out by reference, so callers can read or edit them in place.
// headless_clear_logs empties all four at once.
std::vector<Headless_Sound_Play>& headless_sound_log() { return Sound_Log; }
std::vector<Headless_Message_Box>& headless_message_boxes() { return Message_Boxes; }
void headless_record_draws(bool on) { Recording_Draws = on; }
std::vector<Headless_Draw>& headless_draw_log() { return Draw_Log; }
std::vector<Headless_Text>& headless_text_log() { return Text_Log; }

void headless_clear_logs() {
  Sound_Log.clear();
  Message_Boxes.clear();
  Draw_Log.clear();
  Text_Log.clear();
}

// ---- What the facilities read and record ---------------------------------------

bool Headless_Fails(Headless_Failure facility) {
  // None is excluded, so Headless_Fails(None) is false even though Failing starts as None.
  return facility != Headless_Failure::None && Failing == facility;
}

// A loss injected before headless_enable stays pending and shows only once headless mode is on.
bool Headless_Screen_Lost() { return headless_enabled() && Screen_Lost; }
void Headless_Screen_Regained() { Screen_Lost = false; }
void Headless_Count_Present() { ++Presents; }
void Headless_Count_Poll() { ++Polls; }

bool Headless_Key_Down(int scan_code) {
  return scan_code >= 0 && scan_code < 256 && Scripted_Keys[static_cast<std::size_t>(scan_code)];
}

void Headless_Mouse(int& x, int& y, bool buttons[4]) {
  x = Scripted_Mouse_X;
  y = Scripted_Mouse_Y;
  for (std::size_t b = 0; b < 4; ++b) buttons[b] = Scripted_Buttons[b];
}

void Headless_Move_Mouse(int x, int y) { headless_set_mouse(x, y); }

void Headless_Record_Draw(const Sprite* sprite, int x, int y, int mode) {
  // Draws and texts are kept only when recording is on and headless mode is enabled.
  if (Recording_Draws && headless_enabled()) Draw_Log.push_back({sprite, x, y, mode});
}

void Headless_Record_Text(int x, int y, std::string_view text, Colour colour, int font) {
  // The text is copied into a std::string because the view may not outlive the call.
  if (Recording_Draws && headless_enabled())
    Text_Log.push_back({x, y, std::string(text), colour, font});
}

void Headless_Record_Play(const Sound* sound, int volume, int channel) {
  // The pan starts at 0, centred like snd_play's. Headless_Record_Pan updates it later.
  if (headless_enabled()) Sound_Log.push_back({sound, volume, channel, 0});
}

void Headless_Record_Pan(const Sound* sound, int channel, int pan) {
  if (!headless_enabled()) return;
  // The search runs from the newest entry back, so a pan lands on the latest play of that sound on
  // that channel. With no match the pan is not recorded.
  auto it = std::find_if(Sound_Log.rbegin(), Sound_Log.rend(), [&](const Headless_Sound_Play& p) {
    return p.sound == sound && p.channel == channel;
  });
  if (it != Sound_Log.rend()) it->pan = pan;
}

void Headless_Record_Message_Box(const char* title, const char* text) {
  // A null title or text is recorded as an empty string.
  if (headless_enabled()) Message_Boxes.push_back({title ? title : "", text ? text : ""});
}

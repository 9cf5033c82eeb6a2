// Input: the keyboard by the game's scan codes and the mouse inside the
// 640 x 480 screen, each as of its last poll; scripted in headless mode.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform_internal.h"

namespace {

struct Key_Map {
  int scan_code;
  SDL_Scancode sdl;
};

// Keypad scan codes, so the keys mean the same with NumLock on or off.
constexpr Key_Map Keys[] = {
    {Key_Escape, SDL_SCANCODE_ESCAPE}, {0x47, SDL_SCANCODE_KP_7}, {0x48, SDL_SCANCODE_KP_8},
    {0x49, SDL_SCANCODE_KP_9},         {0x4B, SDL_SCANCODE_KP_4}, {0x4C, SDL_SCANCODE_KP_5},
    {0x4D, SDL_SCANCODE_KP_6},         {0x4F, SDL_SCANCODE_KP_1}, {0x50, SDL_SCANCODE_KP_2},
    {0x51, SDL_SCANCODE_KP_3},         {0x52, SDL_SCANCODE_KP_0}, {Key_F12, SDL_SCANCODE_F12},
};

std::array<bool, 256> Key_Held{};
// Keys pressed since the last poll: a tap that is over before the poll still
// reads as held at that one poll, so it is never lost.
std::array<bool, 256> Key_Pressed{};

bool Mouse_Started = false;
bool Mouse_Taken = true;
// Where the mouse is now (moved by events) and as of the last poll.
int Device_X = 0, Device_Y = 0;
int Polled_X = 0, Polled_Y = 0;
// Buttons by the game's numbers (1 left, 2 right, 3 middle): held as the events
// left them, pressed since the last poll, and as of the last poll. A press that
// came and went between two polls (a touchpad's tap) reads as held at that one
// poll, as a key does.
std::array<bool, 4> Button_Held{};
std::array<bool, 4> Button_Pressed{};
std::array<bool, 4> Polled_Buttons{};

// SDL numbers the middle button 2 and the right 3; the game the other way round.
int Game_Button(int sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

int Clamp_X(int x) { return std::clamp(x, 0, Screen_Width - 1); }
int Clamp_Y(int y) { return std::clamp(y, 0, Screen_Height - 1); }

}  // namespace

// ---- Keyboard ------------------------------------------------------------------

int kbd_init() {
  if (Headless_Fails(Headless_Failure::Keyboard)) return 0;
  Key_Pressed.fill(false);
  return 1;
}

void Key_Latch_Press(int scan_code) {
  if (scan_code >= 0 && scan_code < 256) Key_Pressed[static_cast<std::size_t>(scan_code)] = true;
}

void Keyboard_Handle_Event(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return;
  for (const Key_Map& key : Keys)
    if (key.sdl == event.key.keysym.scancode) Key_Latch_Press(key.scan_code);
}

void kbd_poll() {
  Headless_Count_Poll();
  if (headless_enabled()) {
    for (int code = 0; code < 256; ++code)
      Key_Held[static_cast<std::size_t>(code)] = Headless_Key_Down(code);
  } else {
    Pump_Events();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    Key_Held.fill(false);
    for (const Key_Map& key : Keys)
      if (key.sdl < count) Key_Held[static_cast<std::size_t>(key.scan_code)] = state[key.sdl] != 0;
  }
  for (std::size_t code = 0; code < Key_Held.size(); ++code) Key_Held[code] = Key_Held[code] || Key_Pressed[code];
  Key_Pressed.fill(false);
}

int kbd_down(int scan_code) {
  if (scan_code < 0 || scan_code >= 256) return 0;
  return Key_Held[static_cast<std::size_t>(scan_code)] ? 128 : 0;
}

void kbd_shutdown() {
  Key_Held.fill(false);
  Key_Pressed.fill(false);
}

// ---- Mouse ---------------------------------------------------------------------

int mouse_init() {
  if (Headless_Fails(Headless_Failure::Mouse)) return 0;
  Mouse_Started = true;
  Mouse_Taken = true;
  Button_Pressed.fill(false);
  Mouse_Apply_Capture();
  return 1;
}

void Mouse_Apply_Capture() {
  if (!Mouse_Started || headless_enabled() || !Video_Started()) return;
  // Taken: relative motion moves our own pointer and the system cursor is hidden.
  SDL_SetRelativeMouseMode(Mouse_Taken ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(Mouse_Taken ? SDL_DISABLE : SDL_ENABLE);
}

void Button_Latch(int button, bool down) {
  if (button < 1 || button > 3) return;
  const auto b = static_cast<std::size_t>(button);
  if (down) Button_Pressed[b] = true;
  Button_Held[b] = down;
}

void Mouse_Handle_Event(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    Button_Latch(Game_Button(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    return;
  }
  if (event.type != SDL_MOUSEMOTION) return;
  // The renderer has scaled both to the 640 x 480 screen.
  if (SDL_GetRelativeMouseMode()) {
    Device_X = Clamp_X(Device_X + event.motion.xrel);
    Device_Y = Clamp_Y(Device_Y + event.motion.yrel);
  } else {
    Device_X = Clamp_X(event.motion.x);
    Device_Y = Clamp_Y(event.motion.y);
  }
}

void mouse_poll() {
  if (headless_enabled()) {
    bool buttons[4] = {};
    Headless_Mouse(Device_X, Device_Y, buttons);
    Polled_X = Clamp_X(Device_X);
    Polled_Y = Clamp_Y(Device_Y);
    for (std::size_t b = 0; b < 4; ++b) Button_Held[b] = buttons[b];
  } else {
    // The events bring the motion and the buttons up to now.
    Pump_Events();
    Polled_X = Device_X;
    Polled_Y = Device_Y;
  }
  for (std::size_t b = 0; b < 4; ++b) Polled_Buttons[b] = Button_Held[b] || Button_Pressed[b];
  Button_Pressed.fill(false);
}

bool push_sdl_button_event(int sdl_button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = static_cast<Uint8>(sdl_button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  return SDL_PushEvent(&event) == 1;
}

int mouse_x() { return Polled_X; }
int mouse_y() { return Polled_Y; }

int mouse_button(int button) {
  if (button < 1 || button > 3) return 0;
  return Polled_Buttons[static_cast<std::size_t>(button)] ? 1 : 0;
}

void mouse_move_to(int x, int y) {
  Device_X = Polled_X = Clamp_X(x);
  Device_Y = Polled_Y = Clamp_Y(y);
  if (headless_enabled()) Headless_Move_Mouse(Device_X, Device_Y);
}

void mouse_release(int give_back) {
  Mouse_Taken = give_back == 0;
  Mouse_Apply_Capture();
}

void mouse_shutdown() {
  if (Mouse_Started && !headless_enabled() && Video_Started()) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
  }
  Mouse_Started = false;
  Button_Held.fill(false);
  Button_Pressed.fill(false);
  Polled_Buttons.fill(false);
}

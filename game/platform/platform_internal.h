// State that the platform's own files share: the back buffer, the event pump,
// the headless switches and records. Nothing outside game/platform includes it.
#pragma once

#include <cstdint>

#include "headless.h"
#include "platform.h"

union SDL_Event;

// The back buffer: Screen_Width x Screen_Height pixels of 0x00RRGGBB, row by row.
std::uint32_t* Back_Buffer();

// Display facility: whether SDL video is up (events can be pumped).
bool Video_Started();
// Every pump of the platform: handles all waiting events without blocking.
void Pump_Events();
// The pump and sys_wait_message: window, quit and mouse events.
void Handle_Event(const SDL_Event& event);
// Input facility: takes the mouse's part of an event (motion, buttons).
void Mouse_Handle_Event(const SDL_Event& event);
// Input facility: takes a key press of an event, latched until the next poll.
void Keyboard_Handle_Event(const SDL_Event& event);
// A key went down (an event, or a scripted press): it reads as held at the next poll.
void Key_Latch_Press(int scan_code);
// A button went down or up (an event, or a scripted change); a press reads as
// held at the next poll.
void Button_Latch(int button, bool down);
// The display, when a window is made: applies the mouse's taken or released state.
void Mouse_Apply_Capture();

// Headless switches, read by the facilities.
bool Headless_Fails(Headless_Failure facility);
// scr_active and sys_wait_message: the injected screen loss.
bool Headless_Screen_Lost();
void Headless_Screen_Regained();
void Headless_Count_Present();
// The scripted devices, read by kbd_poll and mouse_poll.
bool Headless_Key_Down(int scan_code);
void Headless_Mouse(int& x, int& y, bool buttons[4]);
void Headless_Move_Mouse(int x, int y);
void Headless_Count_Poll();
// Records, kept only in headless mode (draws and texts only when asked).
void Headless_Record_Draw(const Sprite* sprite, int x, int y, int mode);
void Headless_Record_Text(int x, int y, std::string_view text, Colour colour, int font);
void Headless_Record_Play(const Sound* sound, int volume, int channel);
void Headless_Record_Pan(const Sound* sound, int channel, int pan);
void Headless_Record_Message_Box(const char* title, const char* text);

// Drawing: a filled rectangle clipped to the screen.
void Fill_Rect(int x, int y, int width, int height, Colour colour);
// Text drawing: the font number drawn with (0 or -1 the default face).
void Draw_Text_With_Font(int font, int x, int y, std::string_view text, Colour colour,
                         bool filled_background);

// Headless mode: SDL's dummy video and audio drivers, a settable clock, scripted
// keys and mouse, and records of what the game presented, played and reported.
// Tests and grvk_replay switch it on before the game starts its platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Sprite;
struct Sound;

// Tests and grvk_replay, before scr_init: dummy drivers and the virtual clock.
void headless_enable();
bool headless_enabled();

// The virtual clock that ticks_ms returns; it starts at 10,000,000 ms.
void headless_set_clock(std::uint32_t ms);
void headless_advance_clock(std::uint32_t ms);
// The local date that date_now returns (seconds since 1970).
void headless_set_date(std::int64_t seconds);
// Makes random_upto repeatable.
void headless_seed_random(std::uint32_t seed);

// Scripted input, seen by the next kbd_poll / mouse_poll.
void headless_set_key(int scan_code, bool down);
void headless_set_mouse(int x, int y);
void headless_set_button(int button, bool down);  // 1 left, 2 right, 3 middle
// Tests outside headless mode: queues a real SDL button event (SDL's numbers:
// 1 left, 2 middle, 3 right) for the next pump; false when SDL refused it.
bool push_sdl_button_event(int sdl_button, bool down);
// How many times kbd_poll has run, so a script can wait until the game saw a change.
std::uint64_t headless_poll_count();

// Facilities that fail to start, for the start-up failure tests.
enum class Headless_Failure { None, Sprite_Display, Keyboard, Mouse, Sound, Screen };
void headless_fail(Headless_Failure facility);

// Makes scr_active report a lost screen until the game waits for window messages
// (sys_wait_message).
void headless_lose_screen();

// The back buffer: 640 x 480 pixels of 0x00RRGGBB, row by row.
const std::uint32_t* headless_screen();
std::uint32_t headless_screen_pixel(int x, int y);
bool headless_write_screen_png(const std::string& path);
std::uint64_t headless_present_count();

// Sounds played (a play without a free channel has channel -1) and message boxes shown, in order.
struct Headless_Sound_Play {
  const Sound* sound;
  int volume;
  int channel;
  int pan;  // the last pan set on the channel
};
std::vector<Headless_Sound_Play>& headless_sound_log();
struct Headless_Message_Box {
  std::string title;
  std::string text;
};
std::vector<Headless_Message_Box>& headless_message_boxes();

// Every draw of a sprite (null draws nothing and is not recorded), when recording is on.
struct Headless_Draw {
  const Sprite* sprite;
  int x;
  int y;
  int mode;  // 0 opaque, 1 keyed, 2 blended
};
void headless_record_draws(bool on);
std::vector<Headless_Draw>& headless_draw_log();
// Every text draw, when recording is on (for the overlay's tests).
struct Headless_Text {
  int x;
  int y;
  std::string text;
  std::uint32_t colour;
  int font;  // as given to draw_font; 0 after draw_begin (0 and -1 are the default face)
};
std::vector<Headless_Text>& headless_text_log();

// Tests: clears the records above (not the settings).
void headless_clear_logs();

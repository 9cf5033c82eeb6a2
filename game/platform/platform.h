// The game's platform layer: the only way the game reaches the screen, the
// sprites, text, sound, input, files, clock and message boxes. Only the files
// of game/platform include SDL; everything else sees these operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct Sprite;  // a picture made from a BMP image, drawn onto the back buffer
struct Sound;   // a sound made from a WAV (or, once enabled, Ogg Vorbis) image
struct File;    // an open file of the files facility

// Colours are 0x00RRGGBB.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(b & 255);
}

constexpr int Screen_Width = 640;
constexpr int Screen_Height = 480;

// Keyboard scan codes of the game (PC set 1), as kbd_down takes them.
constexpr int Key_Escape = 0x01;
constexpr int Key_Keypad7 = 0x47;
constexpr int Key_Keypad8 = 0x48;
constexpr int Key_Keypad9 = 0x49;
constexpr int Key_Keypad4 = 0x4B;
constexpr int Key_Keypad5 = 0x4C;
constexpr int Key_Keypad6 = 0x4D;
constexpr int Key_Keypad2 = 0x50;
constexpr int Key_F12 = 0x58;

// ---- Display ---------------------------------------------------------------

// Main, at start-up: non-zero when the sprite display can be used.
int scr_init();
// Main, at start-up and after a lost screen: opens the full screen; non-zero on success.
int scr_open(int width, int height, int bits_per_pixel, const char* title, int flip_mode,
             int refresh_rate);
// Main, when the screen was lost and at shutdown: closes the screen (sprites survive).
void scr_close();
// Main, every frame: 0 while the window has lost the focus or is minimised.
int scr_active();
// Main and the loader: presents the back buffer, pumps window events, paces to the frame rate.
void scr_flip();
// Main, at start-up: successive presents are paced at least 1/(fps+1) second apart.
void scr_set_frame_rate(int frames_per_second);
// Shutdown_Libraries: ends the display facility; harmless when it never started.
void scr_shutdown();

// Main's screen recovery: handles every waiting window event without blocking.
void sys_process_messages();
// Main's screen recovery: sleeps until a window event arrives (or a short timeout).
void sys_wait_message();
// Main, every frame: non-zero once the window's close button, SIGINT or SIGTERM asked to quit.
int sys_quit_requested();

// ---- Sprites ---------------------------------------------------------------

// Init_New_Game: sprite -1 sets the key colour of every sprite created afterwards.
void spr_set_key_color(int sprite, int red, int green, int blue);
// The loader: a new sprite from the BMP image in [data, data + length), or null.
Sprite* spr_load_mem(const void* data, std::size_t length);
// The loader, when a reload replaces a sprite: releases it; null does nothing.
void spr_free(Sprite* sprite);
// Drawers: the picture's top-left at x, y, opaque. Null draws nothing; clipped to the screen.
void spr_draw(const Sprite* sprite, int x, int y);
// Drawers: as spr_draw with the key colour left out.
void spr_draw_keyed(const Sprite* sprite, int x, int y);
// Drawers: keyed, at an intensity 0..255 (255 is the picture as it is).
void spr_draw_blend(const Sprite* sprite, int x, int y, int intensity);
int spr_width(const Sprite* sprite);
int spr_height(const Sprite* sprite);
// Tests and tools: the sprite's pixel (0x00RRGGBB), or -1 outside it.
std::int64_t spr_pixel(const Sprite* sprite, int x, int y);

// ---- 2D drawing and fonts ---------------------------------------------------

// Every text or shape drawer: selects the screen's back buffer as the target.
void draw_target_screen();
// Opens a drawing block: text background filled black, default font.
void draw_begin();
void draw_end();
// 1 makes the text background transparent.
void draw_mode(int mode);
// Selects font 1 or 2 (made by font_load); -1 or 0 the default face.
void draw_font(int font);
// The text's top-left corner at x, y, in the colour; an empty text draws nothing.
void draw_text(int x, int y, std::string_view text, Colour colour);
// A filled box; a zero or negative width or height draws nothing.
void draw_box(int x, int y, int width, int height, Colour colour);
void draw_plot(int x, int y, Colour colour);
// The loader: makes numbered font n from a face name (found through fontconfig).
int font_load(int number, const char* face, int points);
// As font_load; flags 0x100 asks for bold.
int font_load_ex(int number, const char* face, int points, int flags);
// Whether numbered font n exists.
int font_handle(int number);
// Shutdown_Libraries: deletes every font.
void font_shutdown();
constexpr int Font_Bold = 0x100;

// ---- Sound -------------------------------------------------------------------

// Main, at start-up: non-zero on success.
int snd_init();
// The loader: a new sound from the WAV image in [data, data + length) (or Ogg Vorbis once
// snd_use_ogg was called), or null.
Sound* snd_load_mem(const void* data, std::size_t length);
void snd_free(Sound* sound);
// Plays on a new channel at volume 0..100 with the pan centred; returns the channel, or -1.
int snd_play(const Sound* sound, int flags, int volume);
// Pans a playing channel of that sound, -100 (left) .. 100 (right).
void snd_pan(const Sound* sound, int pan, int channel);
// The stairs transition: from now on snd_load_mem also takes Ogg Vorbis data.
void snd_use_ogg();
// Shutdown_Libraries: stops and frees every sound.
void snd_shutdown();

// ---- Input -------------------------------------------------------------------

int kbd_init();
// Main's present gate: takes the state of all keys.
void kbd_poll();
// 128 while the key (a scan code above) was held at the last poll, or went down
// since the poll before it (a tap between two polls reads as held at one poll); else 0.
int kbd_down(int scan_code);
void kbd_shutdown();

int mouse_init();
// Main: takes the position and buttons.
void mouse_poll();
int mouse_x();
int mouse_y();
// 1 left, 2 right, 3 middle: non-zero while held at the last poll.
int mouse_button(int button);
void mouse_move_to(int x, int y);
// 1 gives the mouse back to the system, 0 takes it again.
void mouse_release(int give_back);
void mouse_shutdown();

// ---- Files -------------------------------------------------------------------

// The adventure reader: opens for reading and writing, or for reading alone when the
// file cannot be written; creates an empty file only when it is missing; null on failure.
File* file_open_rw(const char* path);
int file_eof(File* file);
// One 8-bit line; it ends at CR, LF, CR LF, a zero byte or the end of the file.
std::string file_read_line(File* file);
// Reads up to count bytes; returns how many came.
int file_read(File* file, void* buffer, int count);
void file_close(File* file);
// Shutdown_Libraries: closes every file still open.
void file_shutdown();

// ---- Time, numbers and the rest -------------------------------------------------

// Milliseconds since the system started, 32 bits (wraps).
std::uint32_t ticks_ms();
// The local date and time as seconds since 1970.
std::int64_t date_now();
// The date by a pattern: "%ss" is the two-digit seconds; every other character is copied.
std::string date_format(std::int64_t date, std::string_view pattern);
// A random whole number from 0 to maximum, both included.
int random_upto(int maximum);
// The game's one rule for numbers in text: blanks and tabs skipped, an optional sign,
// "$" hexadecimal, "%" binary, else decimal digits up to the first non-digit; none reads 0.
std::int32_t str_to_int(std::string_view text);
// A modal box with an OK button (and the same text on standard error).
void msg_box(const char* title, const char* text, int flags);

// Wrap-safe test of a periodic step: at least period milliseconds since last.
inline bool ticks_passed(std::uint32_t now, std::uint32_t last, std::uint32_t period) {
  return static_cast<std::uint32_t>(now - last) >= period;
}

// The spine of the game: start-up, the frame loop with its fixed composition
// order and present gate, the screen recovery, and shutdown.
#pragma once

#include <cstdint>

extern std::int32_t Mouse_X;
extern std::int32_t Mouse_Y;
extern std::int32_t Mouse_Button;  // 0 none, 1 left, 2 right, 3 middle
extern std::int8_t Quit_Requested;
extern std::uint32_t Present_Tick;
extern std::int8_t Present_Due;

// The program: start-up, frames until Escape, shutdown; returns the exit code.
int Main();
// Main and grvk_replay: the start sequence; 0 when the frame loop may begin, else
// the exit code of a failed start (after Shutdown_Libraries has run).
int Game_Start();
// Main and grvk_replay: one pass of the frame loop; true when the loop ends.
bool Game_Frame();
// Game_Frame, once per frame: the drawing, then the world steps.
void Render_Frame();
// Every way out: ends every platform facility.
void Shutdown_Libraries();

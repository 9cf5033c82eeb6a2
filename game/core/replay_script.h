// Scripted runs of the real game in headless mode (grvk_replay), one command a
// line: frames, step, key, tap, mouse, button, click, state, shot.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// A script's run on a started game.
struct Replay_State {
  std::ostream& Out;          // where state prints
  std::ostream& Err;          // why a command failed
  std::string Base_Folder;    // relative shot paths start here
  std::uint32_t Step_Ms = 13; // the clock's advance per frame
  std::int64_t Start_Date = 0;
  std::uint64_t Elapsed_Ms = 0;
  bool Ended = false;         // the game ended (Escape): later commands do nothing
};

// grvk_replay: starts the game headless with folder as its working folder, runs
// the script, and returns the game's exit code (2 for a bad script or folder).
int Replay(const std::string& folder, const std::string& script_path);

// Replay, and tests on a game they started with Game_Start: one command line
// ('#' starts a comment); false when the command is wrong, the reason on Err.
bool Replay_Command(Replay_State& state, const std::string& line);
// Every line of a script, stopping at the first wrong one or when the game ends.
bool Replay_Script(Replay_State& state, std::istream& script);

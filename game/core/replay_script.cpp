// grvk_replay's script runner: the real frame loop on the virtual clock, with
// scripted keys and mouse, state dumps and screenshots.
#include "core/replay_script.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/game_main.h"
#include "core/message_log.h"
#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "view/view_tables.h"

namespace {

// Frames to wait for the game to poll a change before the script gives up
// (a step of 0 ms keeps the present gate, and so the poll, shut).
constexpr int Poll_Wait_Limit = 1000;

// The names a script uses for keys; only these nine keys can be set by key or tap.
struct Key_Name {
  const char* Name;
  int Code;
};
constexpr Key_Name Key_Names[] = {
    {"ESCAPE", Key_Escape}, {"F12", Key_F12},     {"KP2", Key_Keypad2},
    {"KP4", Key_Keypad4},   {"KP5", Key_Keypad5}, {"KP6", Key_Keypad6},
    {"KP7", Key_Keypad7},   {"KP8", Key_Keypad8}, {"KP9", Key_Keypad9}};

// -1 for a name not in Key_Names, which Replay_Command treats as a bad command.
int Key_Code(const std::string& name) {
  for (const Key_Name& key : Key_Names)
    if (name == key.Name) return key.Code;
  return -1;
}

// Script button names to numbers 1..3; -1, rejected by Replay_Command, for anything else.
int Button_Number(const std::string& name) {
  if (name == "left") return 1;
  if (name == "right") return 2;
  if (name == "middle") return 3;
  return -1;
}

// "down" or "up" as held or not; anything else is an error.
bool Read_Down(const std::string& word, bool& down) {
  if (word != "down" && word != "up") return false;
  down = word == "down";
  return true;
}

// A whole number from 0 to limit, and nothing else in the word.
bool Read_Number(const std::string& word, long limit, long& value) {
  // Digits only: no sign, space or empty word, and at most ten digits; leading zeros are allowed,
  // so "007" reads as 7. The limit is checked after the whole word is read.
  if (word.empty() || word.size() > 10) return false;
  value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= limit;
}

// One frame of the game, with the clock and the date moved on by the step.
void Frame(Replay_State& state) {
  // The clock moves before the frame so each Game_Frame sees time pass; the date follows whole
  // seconds, e.g. with the 13 ms step it moves on by one after 77 frames (1001 ms). A true result
  // from Game_Frame ends the game here.
  headless_advance_clock(state.Step_Ms);
  state.Elapsed_Ms += state.Step_Ms;
  headless_set_date(state.Start_Date + static_cast<std::int64_t>(state.Elapsed_Ms / 1000));
  if (Game_Frame()) {
    Shutdown_Libraries();
    state.Ended = true;
  }
}

// Frames until the game's input poll has seen what changed, then the frame
// that acts on it.
bool Run_Until_Polled(Replay_State& state) {
  // Records the poll count, runs frames until it rises, then runs one more so the frame after the
  // poll acts on the change. The game ending counts as success; otherwise it gives up after
  // Poll_Wait_Limit frames with a reason on Err.
  const std::uint64_t seen = headless_poll_count();
  for (int i = 0; i < Poll_Wait_Limit && !state.Ended; ++i) {
    Frame(state);
    if (headless_poll_count() > seen) {
      if (!state.Ended) Frame(state);
      return true;
    }
  }
  if (state.Ended) return true;
  state.Err << "the game did not poll its input in " << Poll_Wait_Limit
            << " frames (is the step 0?)\n";
  return false;
}

// Press, wait until acted on, release, wait until the release is seen.
bool Press_And_Release(Replay_State& state, void (*set)(int, bool), int code) {
  set(code, true);
  // The release is waited for too, so the next command starts with the key or button up; if the
  // game ended on the press, the release is not waited for.
  if (!Run_Until_Polled(state)) return false;
  set(code, false);
  return state.Ended || Run_Until_Polled(state);
}

// The wall code of the face the party sees in the cell ahead; empty off the map.
std::string Wall_Ahead() {
  // Uses the facing rather than a travel direction, and Level_In_Table rather than Level_In_Play.
  if (Party.Facing < North || Party.Facing > East) return {};
  const View_Facing_Row& steps = View_Facing[Party.Facing];
  const int x = Party.X + steps.Ahead_X;
  const int y = Party.Y + steps.Ahead_Y;
  if (!Level_In_Table(Party.Level) || !Cell_In_Map(x, y)) return {};
  return Level_Map[Party.Level][x][y][Party.Facing].Str();
}

void Print_State(std::ostream& out) {
  // One "name value" line each; int{} makes the int8 fields print as numbers rather than
  // characters.
  out << "party.x " << int{Party.X} << '\n';
  out << "party.y " << int{Party.Y} << '\n';
  out << "party.level " << int{Party.Level} << '\n';
  out << "party.facing " << int{Party.Facing} << '\n';
  out << "held_item " << Held_Item << '\n';
  // Entry 0 is skipped, and entries holding 00 are left out.
  for (int entry = 1; entry < Inventory_Count; ++entry)
    if (!(Inventory[entry] == "00")) out << "inventory." << entry << ' ' << Inventory[entry].View() << '\n';
  out << "hand.P1L " << Player1.Left_Hand << '\n';
  out << "hand.P1R " << Player1.Right_Hand << '\n';
  out << "hand.P2L " << Player2.Left_Hand << '\n';
  out << "hand.P2R " << Player2.Right_Hand << '\n';
  for (int line = 0; line < 4; ++line)
    out << "log." << line + 1 << ' ' << Message_Log.Lines[line] << '\n';
  out << "score " << Score << '\n';
  out << "wall.ahead " << Wall_Ahead() << '\n';
  if (Level_In_Table(Party.Level)) {
    const int slots = Slots_Scanned();
    for (int slot = 1; slot <= slots; ++slot) {
      const Door& door = Doors[Party.Level][slot];
      // Slots whose X and Y are both 0 are left out.
      if (door.X == 0 && door.Y == 0) continue;
      out << "door." << slot << ' ' << int{door.Door_State} << ' ' << int{door.Door_Frame} << '\n';
    }
  }
  // Flushed so the state is written out before later commands run.
  out.flush();
}

std::vector<std::string> Words(const std::string& line) {
  // Everything from '#' on is dropped, then the rest is split on whitespace.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

bool Replay_Command(Replay_State& state, const std::string& line) {
  const std::vector<std::string> words = Words(line);
  // Blank and comment lines, and any line after the game ended, succeed without effect.
  if (words.empty() || state.Ended) return true;
  const std::string& command = words[0];
  const std::size_t args = words.size() - 1;
  const auto wrong = [&]() {
    state.Err << "bad command: " << line << '\n';
    return false;
  };
  long a = 0;
  long b = 0;
  bool down = false;

  // A command matches only when its name, its argument count and every argument are valid
  // together; anything else falls through to wrong. For example, "frames 10 20" has two arguments
  // and is a bad command.
  if (command == "frames" && args == 1 && Read_Number(words[1], 100'000'000, a)) {
    for (long i = 0; i < a && !state.Ended; ++i) Frame(state);
    return true;
  }
  // A step of 0 is accepted, but then tap and click fail, since the game never polls.
  if (command == "step" && args == 1 && Read_Number(words[1], 1'000'000, a)) {
    state.Step_Ms = static_cast<std::uint32_t>(a);
    return true;
  }
  // key and button only change the held state; no frame runs until a later frames, tap or click.
  if (command == "key" && args == 2 && Key_Code(words[1]) >= 0 && Read_Down(words[2], down)) {
    headless_set_key(Key_Code(words[1]), down);
    return true;
  }
  if (command == "tap" && args == 1 && Key_Code(words[1]) >= 0)
    return Press_And_Release(state, headless_set_key, Key_Code(words[1]));
  if (command == "mouse" && args == 2 && Read_Number(words[1], Screen_Width - 1, a) &&
      Read_Number(words[2], Screen_Height - 1, b)) {
    headless_set_mouse(static_cast<int>(a), static_cast<int>(b));
    return true;
  }
  if (command == "button" && args == 2 && Button_Number(words[1]) > 0 &&
      Read_Down(words[2], down)) {
    headless_set_button(Button_Number(words[1]), down);
    return true;
  }
  if (command == "click" && args == 2 && Read_Number(words[1], Screen_Width - 1, a) &&
      Read_Number(words[2], Screen_Height - 1, b)) {
    headless_set_mouse(static_cast<int>(a), static_cast<int>(b));
    // Button 1 is the left button.
    return Press_And_Release(state, headless_set_button, 1);
  }
  if (command == "state" && args == 0) {
    Print_State(state.Out);
    return true;
  }
  if (command == "shot" && args == 1) {
    std::filesystem::path path = words[1];
    // Relative shot paths start in the folder grvk_replay was run from, since Replay has since
    // changed into the game folder.
    if (path.is_relative()) path = std::filesystem::path(state.Base_Folder) / path;
    if (headless_write_screen_png(path.string())) return true;
    state.Err << "cannot write " << path.string() << '\n';
    return false;
  }
  return wrong();
}

bool Replay_Script(Replay_State& state, std::istream& script) {
  for (std::string line; !state.Ended && std::getline(script, line);) {
    // Drops a trailing carriage return so that scripts with CRLF line ends parse.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!Replay_Command(state, line)) return false;
  }
  return true;
}

int Replay(const std::string& folder, const std::string& script_path) {
  // The script is opened before the folder change, so a relative script path starts from the
  // caller's folder; the current folder is also taken first, for Base_Folder.
  std::ifstream script(script_path);
  if (!script) {
    std::cerr << "grvk_replay: cannot read " << script_path << '\n';
    return 2;
  }
  std::error_code error;
  const std::string base_folder = std::filesystem::current_path(error).string();
  if (error || chdir(folder.c_str()) != 0) {
    std::cerr << "grvk_replay: cannot enter " << folder << '\n';
    return 2;
  }
  // Headless mode is switched on before Game_Start; a nonzero Game_Start result is returned as the
  // exit code.
  headless_enable();
  if (const int failed = Game_Start()) return failed;

  Replay_State state{std::cout, std::cerr, base_folder};
  state.Start_Date = date_now();
  const bool script_ok = Replay_Script(state, script);
  // Frame already shut the libraries down when the game ended, so this runs only otherwise.
  if (!state.Ended) Shutdown_Libraries();
  return script_ok ? 0 : 2;
}

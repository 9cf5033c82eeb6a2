// The demo adventure played from the start to its treasure by grvk_replay with
// the built packages: every state on the way, and the shots the README shows.
#include <sys/wait.h>

#include <cstdlib>

#include "core_fixtures.h"

namespace {

using namespace core_test;
namespace fs = std::filesystem;

// True only if one of the four log lines in the block equals the message exactly; a log key the
// block lacks counts as no match.
bool Logged(const Game_State& state, const std::string& message) {
  for (const char* line : {"log.1", "log.2", "log.3", "log.4"})
    if (state.count(line) && state.at(line) == message) return true;
  return false;
}

// What each state of the script must show: the party's place and the
// wall code ahead, and the other values that the step is about.
struct Expected {
  // Given to SCOPED_TRACE so that a failure names the step it belongs to.
  const char* What;
  // Compared as decimal text, through std::to_string, with party.level, party.x, party.y and
  // party.facing.
  int Level, X, Y, Facing;
  // Each key listed must be in the block with exactly this value; keys not listed go unchecked.
  Game_State Values;
  // nullptr skips the log check for this step.
  const char* Message;
};

// One entry for each "state" command of the replay script, in the same order, because entry i is
// checked against block i.
const std::vector<Expected> Playthrough = {
    {"the start in the hall", 1, 5, 28, 1, {{"held_item", "00"}}, nullptr},
    {"the hall's door stops the party", 1, 5, 21, 1, {{"door.3", "1 0"}}, "The door is closed."},
    {"its button opened it", 1, 5, 21, 1, {{"door.3", "2 5"}}, nullptr},
    {"through it to the crossing", 1, 5, 14, 1, {}, nullptr},
    {"the tools taken from the alcove",
     1,
     2,
     14,
     3,
     {{"held_item", "02"}},
     "Lockpicking tools taken."},
    {"the tools put into the inventory",
     1,
     2,
     14,
     3,
     {{"held_item", "00"}, {"inventory.4", "02"}},
     nullptr},
    {"a fake wall ahead", 1, 2, 12, 1, {{"wall.ahead", "05"}}, nullptr},
    {"through it to the stair down", 1, 2, 8, 1, {{"wall.ahead", "99"}}, nullptr},
    {"in the dungeon cellars", 2, 5, 19, 1, {}, "Going DOWN..."},
    {"back up on the ground floor", 1, 2, 8, 2, {}, "Going UP..."},
    {"the corridor's end", 1, 20, 14, 4, {{"wall.ahead", "04"}}, nullptr},
    {"the secret passage open",
     1,
     20,
     14,
     4,
     {{"wall.ahead", "00"}, {"score", "45"}},
     "You just discovered a secret passage."},
    {"the gold key from the treasure alcove",
     1,
     29,
     14,
     4,
     {{"held_item", "04"}},
     "Gold key taken."},
};

TEST(Demo_Playthrough, FromTheHallToTheTreasure) {
  Temp_Folder folder;
  const fs::path game = folder.Path / "game";
  fs::create_directory(game);
  // Only the .bin packages are copied, so the replay runs the built packages with the demo
  // adventure beside them.
  for (const auto& entry : fs::directory_iterator(GRVK_RUN_DIR))
    if (entry.path().extension() == ".bin")
      fs::copy_file(entry.path(), game / entry.path().filename());
  const fs::path demo = fs::path(GRVK_SOURCE_DIR) / "docs" / "demo";
  fs::copy_file(demo / "Adventure.txt", game / "Adventure.txt");
  // GRVK_DEMO_SHOTS_DIR=$PWD/docs/demo/shots refreshes the README's shots.
  const char* shots_env = std::getenv("GRVK_DEMO_SHOTS_DIR");
  // Without the variable the shots go to the temporary folder and are deleted with it.
  const fs::path shots = shots_env ? fs::path(shots_env) : folder.Path / "shots";
  fs::create_directories(shots);

  const fs::path out_path = folder.Path / "out.txt";
  // Run from the shots folder so the pictures are written there, with dummy SDL drivers so that no
  // display or audio device is needed.
  const std::string command =
      "cd '" + shots.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
      GRVK_BIN_DIR + "/grvk_replay' '" + game.string() + "' '" +
      (demo / "playthrough.replay").string() + "' > '" + out_path.string() + "'";
  // std::system gives a wait status, so WIFEXITED also fails a run that ended by a signal.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "grvk_replay failed";

  const std::vector<Game_State> states = State_Blocks(Read_File(out_path));
  // ASSERT, so a different count stops the test before Playthrough is indexed past its end.
  ASSERT_EQ(states.size(), Playthrough.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Expected& e = Playthrough[i];
    const Game_State& s = states[i];
    SCOPED_TRACE(std::to_string(i + 1) + ": " + e.What);
    EXPECT_EQ(s.at("party.level"), std::to_string(e.Level));
    EXPECT_EQ(s.at("party.x"), std::to_string(e.X));
    EXPECT_EQ(s.at("party.y"), std::to_string(e.Y));
    EXPECT_EQ(s.at("party.facing"), std::to_string(e.Facing));
    for (const auto& [key, value] : e.Values) {
      // ASSERT, so that at() below is never reached for a missing key.
      ASSERT_TRUE(s.count(key)) << key;
      EXPECT_EQ(s.at(key), value) << key;
    }
    if (e.Message) {
      EXPECT_TRUE(Logged(s, e.Message)) << e.Message;
    }
  }
  // A missing shot reads as an empty string, and substr(0, 4) then fails the comparison instead of
  // throwing.
  for (const char* shot :
       {"01_hall.png", "02_door.png", "03_door_open.png", "04_alcove.png", "05_item_taken.png",
        "06_fake_wall.png", "07_stairs_down.png", "08_cellars.png", "09_stairs_up.png",
        "10_secret_wall.png", "11_secret_open.png", "12_treasure.png"})
    EXPECT_EQ(Read_File(shots / shot).substr(0, 4), "\x89PNG") << shot;
}

}  // namespace

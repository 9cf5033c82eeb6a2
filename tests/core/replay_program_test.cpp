// The built grvk_replay program on an empty working folder.
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core_fixtures.h"

namespace {

using namespace core_test;

// The exit code is -1 when the program did not end by exiting, for example when a signal killed
// it; out holds its whole standard output.
struct Run_Result {
  int exit_code;
  std::string out;
};

// grvk_replay DIR SCRIPT with standard output caught in a file.
Run_Result Run_Replay(const std::filesystem::path& dir, const std::string& script,
                      const char* game = "game") {
  // The script and the output both sit in dir under fixed names, so each call in the same folder
  // overwrites the previous run's files.
  const auto script_path = dir / "script.txt";
  const auto out_path = dir / "out.txt";
  Write_File(script_path, script);
  // The dummy SDL drivers let the program run with no display or sound device; each path is
  // wrapped in single quotes so that spaces in it survive the shell.
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                              GRVK_BIN_DIR + "/grvk_replay' '" + (dir / game).string() + "' '" +
                              script_path.string() + "' > '" + out_path.string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status rather than the exit code, so WIFEXITED and WEXITSTATUS
  // unpack it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read_File(out_path)};
}

TEST(Replay_Program, EmptyFolderRunsShootsPrintsAndEndsOnEscape) {
  Temp_Folder folder;
  std::filesystem::create_directory(folder.Path / "game");
  const Run_Result run = Run_Replay(folder.Path,
                                    "# a short run\n"
                                    "frames 10\n"
                                    "step 20\n"
                                    "frames 5   # more\n"
                                    "shot view.png\n"
                                    "state\n"
                                    "tap ESCAPE\n"
                                    "state\n");
  EXPECT_EQ(run.exit_code, 0);
  // The game folder starts empty, so Adventure.txt must have been created by the program itself.
  EXPECT_TRUE(std::filesystem::exists(folder.Path / "game" / "Adventure.txt"));
  // These are the eight signature bytes that begin every PNG file.
  EXPECT_EQ(Read_File(folder.Path / "view.png").substr(0, 8), "\x89PNG\r\n\x1a\n")
      << "the shot's path is taken from where grvk_replay was started";
  // Each line is searched for anywhere in the output, so it may come from either of the two state
  // blocks, and the order of the lines is not checked.
  for (const char* line : {"party.x 2\n", "party.y 2\n", "party.level 1\n", "party.facing 1\n",
                           "held_item 00\n", "inventory.1 01\n", "inventory.49 04\n",
                           "hand.P1L 00\n", "hand.P2R 00\n", "log.1 \n", "log.4 \n", "score 0\n",
                           "wall.ahead 00\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // The trailing space keeps "inventory.49 " from matching, so only a printed entry 4 would fail
  // this.
  EXPECT_EQ(run.out.find("inventory.4 "), std::string::npos) << "empty entries are left out";
  // A first and last match at the same place means that party.x is printed exactly once, so the
  // state command after tap ESCAPE printed nothing.
  EXPECT_EQ(run.out.find("party.x"), run.out.rfind("party.x")) << "nothing runs after Escape";
}

TEST(Replay_Program, BadScriptEndsWithCodeTwo) {
  Temp_Folder folder;
  std::filesystem::create_directory(folder.Path / "game");
  // The first script is rejected and the second run names a game folder that was never created;
  // both must end with exit code 2.
  EXPECT_EQ(Run_Replay(folder.Path, "frames 2\nkey SPACE down\n").exit_code, 2);
  EXPECT_EQ(Run_Replay(folder.Path, "frames 2\n", "missing").exit_code, 2);
}

// The mouse alone plays the tour of docs/: scroll, take from a slot and from the
// alcove, fill two hands, turn, open the door by its button, walk through with
// the pad and find the secret passage. Each state block is checked in turn.
TEST(Replay_Program, MouseOnlyTour) {
  Temp_Folder folder;
  std::filesystem::create_directory(folder.Path / "game");
  std::filesystem::copy_file(std::string(GRVK_SOURCE_DIR) + "/docs/mouse_tour_Adventure.txt",
                             folder.Path / "game" / "Adventure.txt");
  const std::string script = Read_File(std::string(GRVK_SOURCE_DIR) + "/docs/mouse_tour.replay");
  // Both checks stop the test before the run if the tour uses the keyboard at all.
  ASSERT_EQ(script.find("key "), std::string::npos) << "no keys: the mouse alone";
  ASSERT_EQ(script.find("tap "), std::string::npos);
  const Run_Result run = Run_Replay(folder.Path, script);
  ASSERT_EQ(run.exit_code, 0);

  std::vector<std::string> blocks;
  // Each block runs from one "party.x " to just before the next one; for the last block, next is
  // npos, and substr then takes the rest of the output.
  for (std::size_t at = run.out.find("party.x "); at != std::string::npos;) {
    const std::size_t next = run.out.find("party.x ", at + 1);
    blocks.push_back(run.out.substr(at, next - at));
    at = next;
  }
  // Only the listed lines are looked for in each block; every other key may hold any value.
  const std::vector<std::vector<std::string>> expected = {
      {"held_item 02\n", "inventory.3 03\n", "inventory.6 06\n"},  // entry 2 from the scrolled bar
      {"held_item 00\n", "hand.P2L 02\n"},
      {"held_item 05\n", "log.1 Copper key taken.\n", "log.2 Lockpicking tools taken.\n"},
      {"held_item 00\n", "hand.P1R 05\n", "party.facing 1\n", "door.1 1 0\n"},
      {"party.x 5\n", "party.facing 4\n", "door.1 2 5\n"},
      {"party.x 7\n", "wall.ahead 04\n", "score 0\n"},
      {"party.x 7\n", "wall.ahead 00\n", "log.1 You just discovered a secret passage.\n"},
      {"party.x 8\n", "party.y 12\n", "score 45\n"},
  };
  // The count must match exactly, so an extra or missing state command fails here, and the whole
  // output is printed for the failure.
  ASSERT_EQ(blocks.size(), expected.size()) << run.out;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (const std::string& line : expected[i])
      EXPECT_NE(blocks[i].find(line), std::string::npos) << "state " << i + 1 << ": " << line << blocks[i];
  // Entry 2 was taken from the bar, and empty entries are not printed, so the first block has no
  // line for it.
  EXPECT_EQ(blocks[0].find("inventory.2 "), std::string::npos);
  // The shots are looked for in the folder the program was started in.
  for (const char* shot : {"mouse_tour_1.png", "mouse_tour_2.png", "mouse_tour_3.png"})
    EXPECT_TRUE(std::filesystem::exists(folder.Path / shot)) << shot;
}

}  // namespace

namespace {

using namespace core_test;

// The committed walk through the small test level, run by the built program.
TEST(Replay_Program, WalkThroughTheTestLevel) {
  Temp_Folder folder;
  std::filesystem::create_directory(folder.Path / "game");
  const std::filesystem::path data = std::filesystem::path(GRVK_SOURCE_DIR) / "tests/core/data";
  std::filesystem::copy_file(data / "walk_level" / "Adventure.txt", folder.Path / "game" / "Adventure.txt");
  const Run_Result run = Run_Replay(folder.Path, Read_File(data / "walk_level.replay"));
  ASSERT_EQ(run.exit_code, 0);

  const struct {
    const char* where;
    const char* x;
    const char* y;
    const char* level;
    const char* facing;
    const char* log;
    const char* wall_ahead;
  } expected[] = {
      {"start", "5", "10", "1", "1", "", "01"},
      {"into the wall", "5", "10", "1", "1", "You can't go that way.", "01"},
      {"against the door", "5", "10", "1", "4", "The door is closed.", "00"},
      {"on the stair", "5", "10", "1", "2", "Going UP...", "99"},
      {"arrived above", "10", "10", "2", "1", "Going UP...", "99"},
      {"back below", "5", "10", "1", "1", "Going DOWN...", "01"},
  };
  const auto blocks = State_Blocks(run.out);
  ASSERT_EQ(blocks.size(), std::size(expected));
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto& e = expected[i];
    // The block is copied rather than bound by reference, so the subscripts below work on a
    // non-const block.
    auto block = blocks[i];
    SCOPED_TRACE(e.where);
    EXPECT_EQ(block["party.x"], e.x);
    EXPECT_EQ(block["party.y"], e.y);
    EXPECT_EQ(block["party.level"], e.level);
    EXPECT_EQ(block["party.facing"], e.facing);
    EXPECT_EQ(block["log.1"], e.log);
    EXPECT_EQ(block["wall.ahead"], e.wall_ahead);
  }
  // at() fails the test when door.1 is missing from the block, instead of comparing against an
  // empty value.
  EXPECT_EQ(blocks[2].at("door.1"), "1 0") << "the door stays closed";
}

}  // namespace

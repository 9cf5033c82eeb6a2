// The built grvk_replay program on an empty working folder.
#include <sys/wait.h>

#include <cstdlib>

#include "core_fixtures.h"

namespace {

using namespace core_test;

struct Run_Result {
  int exit_code;
  std::string out;
};

// grvk_replay DIR SCRIPT with standard output caught in a file.
Run_Result Run_Replay(const std::filesystem::path& dir, const std::string& script,
                      const char* game = "game") {
  const auto script_path = dir / "script.txt";
  const auto out_path = dir / "out.txt";
  Write_File(script_path, script);
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                              GRVK_BIN_DIR + "/grvk_replay' '" + (dir / game).string() + "' '" +
                              script_path.string() + "' > '" + out_path.string() + "'";
  const int status = std::system(command.c_str());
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
  EXPECT_TRUE(std::filesystem::exists(folder.Path / "game" / "Adventure.txt"));
  EXPECT_EQ(Read_File(folder.Path / "view.png").substr(0, 8), "\x89PNG\r\n\x1a\n")
      << "the shot's path is taken from where grvk_replay was started";
  for (const char* line : {"party.x 2\n", "party.y 2\n", "party.level 1\n", "party.facing 1\n",
                           "held_item 00\n", "inventory.1 01\n", "inventory.49 04\n",
                           "hand.P1L 00\n", "hand.P2R 00\n", "log.1 \n", "log.4 \n", "score 0\n",
                           "wall.ahead 00\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  EXPECT_EQ(run.out.find("inventory.4 "), std::string::npos) << "empty entries are left out";
  EXPECT_EQ(run.out.find("party.x"), run.out.rfind("party.x")) << "nothing runs after Escape";
}

TEST(Replay_Program, BadScriptEndsWithCodeTwo) {
  Temp_Folder folder;
  std::filesystem::create_directory(folder.Path / "game");
  EXPECT_EQ(Run_Replay(folder.Path, "frames 2\nkey SPACE down\n").exit_code, 2);
  EXPECT_EQ(Run_Replay(folder.Path, "frames 2\n", "missing").exit_code, 2);
}

}  // namespace

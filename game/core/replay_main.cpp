// grvk_replay DIR SCRIPT: runs the real game headless from a script.
#include <iostream>

#include "core/replay_script.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: grvk_replay DIR SCRIPT\n";
    return 2;
  }
  return Replay(argv[1], argv[2]);
}

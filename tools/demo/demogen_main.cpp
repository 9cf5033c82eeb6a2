// grvk_demogen FILE [ADVENTURE]: writes the demo adventure to FILE and, given
// the game's "Adventure.txt", installs it there unless that file holds an
// adventure of someone's own.
#include <iostream>
#include <stdexcept>

#include "adventure_text.h"
#include "demo_adventure.h"
#include "demo_install.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: grvk_demogen FILE [ADVENTURE]\n";
    return 2;
  }
  std::string text;
  try {
    text = demo::Adventure_Text(demo::Build_Demo_Adventure());
  } catch (const std::logic_error& error) {
    std::cerr << "grvk_demogen: the demo's drawing is wrong: " << error.what() << '\n';
    return 1;
  }
  if (argc == 2) {
    if (demo::Write_If_Changed(argv[1], text)) return 0;
    std::cerr << "grvk_demogen: cannot write " << argv[1] << '\n';
    return 1;
  }
  switch (demo::Install_Demo(text, argv[1], argv[2])) {
    case demo::Install_Result::Installed:
      std::cout << "grvk_demogen: the demo adventure is in " << argv[2] << '\n';
      break;
    case demo::Install_Result::Unchanged:
      break;
    case demo::Install_Result::Kept_Own_Adventure:
      std::cout << "grvk_demogen: " << argv[2]
                << " holds another adventure and is kept; the demo is in " << argv[1] << '\n';
      break;
  }
  return 0;
}

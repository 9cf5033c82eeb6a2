// The real game on a real X server (Xvfb), with and without a window manager:
// the whole 640 x 480 frame must cover the screen, scaled, with black bars.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/game_main.h"
#include "core_fixtures.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "running_game.h"
#include "x_server.h"

namespace {

namespace fs = std::filesystem;
using namespace core_test;
using Clock = std::chrono::steady_clock;

// How well a screen shows the frame: letterboxed and scaled by the largest
// factor that fits, the way the renderer's logical size places it.
struct Placement {
  double Matching = 0;        // share of the frame's pixels found in place
  long Stray_Bar_Pixels = 0;  // lit pixels outside the frame
};

Placement Place_Frame(const std::vector<std::uint32_t>& screen, int width, int height,
                      const std::vector<std::uint32_t>& frame) {
  const double scale = std::min(static_cast<double>(width) / Screen_Width,
                                static_cast<double>(height) / Screen_Height);
  const int shown_w = static_cast<int>(std::floor(Screen_Width * scale));
  const int shown_h = static_cast<int>(std::floor(Screen_Height * scale));
  const int left = (width - shown_w) / 2, top = (height - shown_h) / 2;
  Placement p;
  long same = 0;
  for (int y = 0; y < Screen_Height; ++y)
    for (int x = 0; x < Screen_Width; ++x) {
      const int sx = left + static_cast<int>((x + 0.5) * scale);
      const int sy = top + static_cast<int>((y + 0.5) * scale);
      if (screen[static_cast<std::size_t>(sy) * width + sx] ==
          frame[static_cast<std::size_t>(y) * Screen_Width + x])
        ++same;
    }
  p.Matching = static_cast<double>(same) / (Screen_Width * Screen_Height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= left && x < left + shown_w && y >= top && y < top + shown_h;
      if (!inside && screen[static_cast<std::size_t>(y) * width + x] != 0) ++p.Stray_Bar_Pixels;
    }
  return p;
}

struct Screen_Case {
  int Width, Height;
  bool Window_Manager;
};

std::string Case_Name(const Screen_Case& c) {
  return std::to_string(c.Width) + "x" + std::to_string(c.Height) +
         (c.Window_Manager ? "_Openbox" : "_NoWindowManager");
}
void PrintTo(const Screen_Case& c, std::ostream* out) { *out << Case_Name(c); }

class Full_Screen : public ::testing::TestWithParam<Screen_Case> {};

TEST_P(Full_Screen, TheWholeFrameCoversTheScreen) {
  const Screen_Case c = GetParam();
  if (!On_Path("Xvfb") || (c.Window_Manager && !On_Path("openbox")))
    GTEST_SKIP() << "Xvfb or openbox is not installed";

  Temp_Folder folder;
  for (const auto& entry : fs::directory_iterator(GRVK_RUN_DIR))
    if (entry.path().extension() == ".bin" || entry.path().filename() == "Adventure.txt")
      fs::copy_file(entry.path(), folder.Path / entry.path().filename());

  // The frame the game draws a second after start, from the same folder, headless.
  Quiet_Headless();
  ASSERT_EQ(Game_Start(), 0);
  for (int frame = 0; frame < 100; ++frame) {
    headless_advance_clock(13);
    Game_Frame();
  }
  const std::vector<std::uint32_t> frame(headless_screen(),
                                         headless_screen() + Screen_Width * Screen_Height);
  Shutdown_Libraries();

  X_Server x(c.Width, c.Height, c.Window_Manager, folder.Path);
  ASSERT_TRUE(x.Ready()) << "the X server or its window manager did not start";
  // The X, GL and D-Bus libraries keep some memory to the end; the game's own
  // is leak-checked by the headless tests.
  Child game({std::string(GRVK_BIN_DIR) + "/Grvk_Game"},
             {"DISPLAY=" + x.Name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
              "ASAN_OPTIONS=detect_leaks=0"},
             folder.Path, folder.Path / "game.log");

  // The game loads its packages first; wait until its frame stands on the screen.
  Placement best;
  std::vector<std::uint32_t> screen;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < deadline && game.Running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    screen = x.Capture();
    const Placement p = Place_Frame(screen, c.Width, c.Height, frame);
    if (p.Matching > best.Matching) best = p;
    if (p.Matching >= 0.9 && p.Stray_Bar_Pixels == 0) {
      best = p;
      break;
    }
  }
  // GRVK_FULL_SCREEN_SHOTS_DIR keeps what the screen showed.
  if (const char* shots = std::getenv("GRVK_FULL_SCREEN_SHOTS_DIR"); shots && !screen.empty())
    write_png((fs::path(shots) / ("full_screen_" + Case_Name(c) + ".png")).string(), c.Width,
              c.Height, screen.data());

  EXPECT_GE(best.Matching, 0.9) << "the frame is not on the screen whole and in place";
  EXPECT_EQ(best.Stray_Bar_Pixels, 0) << "lit pixels outside the frame";
  EXPECT_EQ(game.Terminate(std::chrono::seconds(30)), 0) << "the game must end on SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(Xvfb, Full_Screen,
                         ::testing::Values(Screen_Case{1280, 1024, false},
                                           Screen_Case{800, 600, false},
                                           Screen_Case{640, 480, false},
                                           Screen_Case{1280, 1024, true}),
                         [](const ::testing::TestParamInfo<Screen_Case>& param) {
                           return Case_Name(param.param);
                         });

}  // namespace

// The loader over the generated packages, headless: every load, the 19
// presentations of the loading screen, the reload, and missing packages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/world_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/resource_loader.h"
#include "resources/resource_tables.h"

namespace fs = std::filesystem;

namespace {

// The status line of a second load when Language is 1. StatusLineByLanguageAndRun also uses it to
// recognise English.
const char* const Reload_Text = "Reloading. - You left the game screen , reinitializing graphics...";

class Loader : public ::testing::Test {
 protected:
  // Opens the headless screen, sound and sprite key colour once for the whole suite. Each test
  // only resets tables, language and logs.
  static void SetUpTestSuite() {
    headless_enable();
    ASSERT_NE(scr_init(), 0);
    ASSERT_NE(scr_open(640, 480, 32, "Grimvault", 0, 75), 0);
    ASSERT_NE(snd_init(), 0);
    spr_set_key_color(-1, 255, 0, 255);
  }
  static void TearDownTestSuite() {
    snd_shutdown();
    font_shutdown();
    scr_shutdown();
  }

  // Each test starts with fresh resource tables, language 1, empty logs and draw recording on. It
  // works in GRVK_RUN_DIR, which holds the generated packages, and Work_In changes the process's
  // current directory.
  void SetUp() override {
    Create_Resource_Tables();
    Language = 1;
    headless_clear_logs();
    headless_record_draws(true);
    previous_dir_ = fs::current_path();
    Work_In(GRVK_RUN_DIR);
  }
  // Returns to the earlier directory before removing the scratch folder. It also frees every
  // handle so no sprite or sound carries into the next test.
  void TearDown() override {
    headless_record_draws(false);
    fs::current_path(previous_dir_);
    Release_All();
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  static void Work_In(const fs::path& dir) { fs::current_path(dir); }

  // A folder holding every generated package except the ones named.
  fs::path Packages_Without(const std::set<std::string>& left_out) {
    // One folder per process id, rebuilt on every call, so a second call in the same test replaces
    // the first set of links. The links point at the real packages instead of copying them.
    scratch_ = fs::temp_directory_path() / ("grvk_loader_" + std::to_string(getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    for (const auto& package : Catalogue_Packages())
      if (!left_out.count(package))
        fs::create_symlink(fs::path(GRVK_RUN_DIR) / package, scratch_ / package);
    return scratch_;
  }

  // Each catalogue entry is freed from the sprite table if it is a picture, otherwise from the
  // sound table. The slot is nulled so Loaded then reports it empty.
  static void Release_All() {
    for (const auto& e : Catalogue()) {
      if (e.Kind == Resource_Kind::Picture) {
        spr_free(Sprite_Table[e.Number]);
        Sprite_Table[e.Number] = nullptr;
      } else {
        snd_free(Sound_Table[e.Number]);
        Sound_Table[e.Number] = nullptr;
      }
    }
  }

  // Status lines are drawn at y 382 and package labels at y 442, which is how the tests pick them
  // out of the text log.
  static std::vector<Headless_Text> Texts_At(int y) {
    std::vector<Headless_Text> found;
    for (const auto& t : headless_text_log())
      if (t.y == y) found.push_back(t);
    return found;
  }

  static bool Loaded(const Catalogue_Entry& e) {
    return e.Kind == Resource_Kind::Picture ? Sprite_Table[e.Number] != nullptr : Sound_Table[e.Number] != nullptr;
  }

  fs::path previous_dir_;
  fs::path scratch_;
};

// One load must fill every catalogue slot: 1114 distinct sprite numbers, and sounds only in slots
// 1 to 10. It must present 19 times with a green "Loading." each time, but there are only 18
// labels. The first label is padded with blanks.
TEST_F(Loader, StartUpLoadsEveryEntryBehindNineteenPresentations) {
  const std::uint64_t presents = headless_present_count();
  EXPECT_EQ(Load_Game_Resources(), 0);

  std::set<long> sprites;
  for (const auto& e : Catalogue()) {
    EXPECT_TRUE(Loaded(e)) << e.Package << " " << e.Name;
    if (e.Kind == Resource_Kind::Picture) sprites.insert(e.Number);
  }
  EXPECT_EQ(sprites.size(), 1114u);
  for (int sound = 1; sound <= 10; ++sound) EXPECT_NE(Sound_Table[sound], nullptr) << sound;
  EXPECT_EQ(Sound_Table[0], nullptr);
  EXPECT_EQ(Sound_Table[11], nullptr);
  EXPECT_EQ(Resources_Loaded, 1);
  EXPECT_NE(font_handle(1), 0);
  EXPECT_NE(font_handle(2), 0);

  EXPECT_EQ(headless_present_count(), presents + 19);
  const auto status = Texts_At(382);
  ASSERT_EQ(status.size(), 19u);
  for (const auto& t : status) {
    EXPECT_EQ(t.text, "Loading.");
    EXPECT_EQ(t.x, 92);
    EXPECT_EQ(t.colour, rgb(0, 255, 0));
    EXPECT_EQ(t.font, 0) << "the loading screen uses the default face";
  }
  const std::vector<std::string> labels = {
      "Interface.bin     ", "Fonts",        "Gargoyle.bin",  "Torch.bin",     "Players.bin",
      "Items.bin",          "Sounds.bin",   "Wallset02.bin", "Doors02.bin",   "Wallset03.bin",
      "Doors03.bin",        "Stairs02.bin", "Stairs03.bin",  "Alcove_Items.bin", "Alcoves02.bin",
      "Alcoves03.bin",      "SDecors.bin",  "ADecors.bin"};
  const auto shown = Texts_At(442);
  ASSERT_EQ(shown.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(shown[i].text, labels[i]);
    EXPECT_EQ(shown[i].colour, rgb(255, 255, 0));
  }

  // The bar is drawn in every presentation; the last one shows it up to x 189.
  int bar_draws = 0;
  for (const auto& d : headless_draw_log())
    if (d.sprite == Sprite_Table[1] && d.x == 60 && d.y == 400 && d.mode == 2) ++bar_draws;
  EXPECT_EQ(bar_draws, 19);
  for (int y = 409; y <= 431; ++y) {
    EXPECT_NE(headless_screen_pixel(189, y), rgb(0, 0, 0)) << y;
    EXPECT_NE(headless_screen_pixel(150, y), rgb(0, 0, 0)) << y;
    for (const int x : {190, 300, 499}) EXPECT_EQ(headless_screen_pixel(x, y), rgb(0, 0, 0)) << x << "," << y;
  }
  EXPECT_NE(headless_screen_pixel(520, 420), rgb(0, 0, 0)) << "the bar's right end is never covered";
}

// The first load fills every slot. A second load must show Reload_Text in red 19 times and put a
// different handle in every slot.
TEST_F(Loader, ReloadShowsItsStatusLineAndReplacesEveryHandle) {
  Load_Game_Resources();
  std::vector<const void*> before;
  for (const auto& e : Catalogue())
    before.push_back(e.Kind == Resource_Kind::Picture ? static_cast<const void*>(Sprite_Table[e.Number])
                                                      : static_cast<const void*>(Sound_Table[e.Number]));
  headless_clear_logs();

  Load_Game_Resources();
  const auto status = Texts_At(382);
  ASSERT_EQ(status.size(), 19u);
  for (const auto& t : status) {
    EXPECT_EQ(t.text, Reload_Text);
    EXPECT_EQ(t.colour, rgb(255, 0, 0));
  }
  // Every slot holds a new handle (the replaced ones are released, which the
  // sanitizer build checks for leaks and double releases).
  std::size_t i = 0;
  for (const auto& e : Catalogue()) {
    const void* now = e.Kind == Resource_Kind::Picture ? static_cast<const void*>(Sprite_Table[e.Number])
                                                       : static_cast<const void*>(Sound_Table[e.Number]);
    EXPECT_NE(now, nullptr) << e.Name;
    EXPECT_NE(now, before[i++]) << e.Name;
  }
  EXPECT_NE(font_handle(1), 0);
  EXPECT_NE(font_handle(2), 0);
}

// After a full load, two packages are hidden and the load runs again. Only their slots end up
// empty, the 19 presentations still happen, and Resources_Loaded stays 1.
TEST_F(Loader, MissingPackagesLeaveTheirSlotsEmptyAndTheRunGoesOn) {
  Load_Game_Resources();
  const std::set<std::string> missing = {"Sounds.bin", "Wallset02.bin"};
  Work_In(Packages_Without(missing));
  const std::uint64_t presents = headless_present_count();

  Load_Game_Resources();
  for (const auto& e : Catalogue())
    EXPECT_EQ(Loaded(e), !missing.count(e.Package)) << e.Package << " " << e.Name;
  EXPECT_EQ(headless_present_count(), presents + 19);
  EXPECT_EQ(Resources_Loaded, 1);

  // With no package at all: no bar, every slot empty, the fonts still made.
  Release_All();
  // With every package hidden, nothing is drawn, not even the bar. The status and label texts
  // still appear, the fonts are still made, and the bar area stays black.
  Work_In(Packages_Without({Catalogue_Packages().begin(), Catalogue_Packages().end()}));
  headless_clear_logs();
  Load_Game_Resources();
  for (const auto& e : Catalogue()) EXPECT_FALSE(Loaded(e)) << e.Name;
  EXPECT_TRUE(headless_draw_log().empty());
  EXPECT_EQ(Texts_At(382).size(), 19u);
  EXPECT_EQ(Texts_At(442).size(), 18u);
  EXPECT_NE(font_handle(1), 0);
  EXPECT_NE(font_handle(2), 0);
  EXPECT_EQ(headless_screen_pixel(100, 420), rgb(0, 0, 0));
}

// Language 1 gives the English lines and 2 gives others, while 0 and 3 show no status line at all.
// Resources_Loaded picks green for a first load or red for a reload. No packages are present, so
// each call only draws text.
TEST_F(Loader, StatusLineByLanguageAndRun) {
  struct Case {
    int Language;
    int Loaded;
    bool Shown;
    bool English;
    Colour Colour_Shown;
  };
  const Case cases[] = {{1, 0, true, true, rgb(0, 255, 0)},   {1, 1, true, true, rgb(255, 0, 0)},
                        {2, 0, true, false, rgb(0, 255, 0)},  {2, 1, true, false, rgb(255, 0, 0)},
                        {0, 0, false, false, 0},              {3, 1, false, false, 0}};
  Work_In(Packages_Without({Catalogue_Packages().begin(), Catalogue_Packages().end()}));
  for (const Case& c : cases) {
    Language = static_cast<std::int8_t>(c.Language);
    Resources_Loaded = static_cast<std::uint8_t>(c.Loaded);
    headless_clear_logs();
    Load_Game_Resources();
    const auto status = Texts_At(382);
    if (!c.Shown) {
      EXPECT_TRUE(status.empty()) << c.Language << "/" << c.Loaded;
      continue;
    }
    ASSERT_EQ(status.size(), 19u);
    const bool english = status[0].text == "Loading." || status[0].text == Reload_Text;
    EXPECT_EQ(english, c.English) << c.Language << "/" << c.Loaded << ": " << status[0].text;
    EXPECT_EQ(status[0].colour, c.Colour_Shown);
  }
}

}  // namespace

// The generated pictures as the game loads them from the packages: no pink
// fringe or stray key colour, and every interface picture fits its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/package_reader.h"

namespace {

// spr_pixel returns colours as 0xRRGGBB, so this is the magenta set as the key colour below.
constexpr std::int64_t Key = 0xFF00FF;

class Generated_Pictures : public ::testing::Test {
 protected:
  // Loads every catalogue picture once for the whole suite. A name seen before is skipped, and an
  // entry the package cannot give is stored as nullptr so that the tests fail on it by name. Each
  // package block is freed once the sprite has been built from it.
  static void SetUpTestSuite() {
    headless_enable();
    spr_set_key_color(-1, 255, 0, 255);
    for (const auto& e : Catalogue()) {
      if (e.Kind != Resource_Kind::Picture || Pictures.count(e.Name)) continue;
      const std::string path = std::string(GRVK_RUN_DIR) + "/" + e.Package;
      const Package_Block block = Package_Load_Entry(path, e.Name);
      Pictures[e.Name] = block.Data ? spr_load_mem(block.Data, block.Size) : nullptr;
      if (block.Data) Package_Free_Entry(block);
    }
  }
  static void TearDownTestSuite() {
    // Each stored sprite is freed, including the nullptr entries of failed loads, and the map is
    // emptied for any later suite.
    for (auto& [name, sprite] : Pictures) spr_free(sprite);
    Pictures.clear();
  }

  static const Sprite* Picture(const std::string& name) {
    const auto found = Pictures.find(name);
    return found == Pictures.end() ? nullptr : found->second;
  }

  static std::map<std::string, Sprite*> Pictures;
};

std::map<std::string, Sprite*> Generated_Pictures::Pictures;

// Close to magenta without being it: an antialiased edge or content that
// slipped toward the key colour.
bool Pinkish(std::int64_t c) {
  // For example, 0xF010F8 counts as pinkish, while 0xFF00FF itself does not, and 0xF050C0 does not
  // either because its blue is under 200.
  const int r = static_cast<int>((c >> 16) & 255), g = static_cast<int>((c >> 8) & 255),
            b = static_cast<int>(c & 255);
  return c != Key && r >= 200 && b >= 200 && g <= 60;
}

TEST_F(Generated_Pictures, NoOpaquePixelIsOrNearlyIsTheKeyColour) {
  // 1026 is the number of distinct picture names expected in the catalogue. The loop stops at the
  // first picture that failed to load.
  ASSERT_EQ(Pictures.size(), 1026u);
  for (const auto& [name, sprite] : Pictures) {
    ASSERT_NE(sprite, nullptr) << name;
    int pink = 0;
    for (int y = 0; y < spr_height(sprite); ++y)
      for (int x = 0; x < spr_width(sprite); ++x) pink += Pinkish(spr_pixel(sprite, x, y));
    EXPECT_EQ(pink, 0) << name;
  }
}

TEST_F(Generated_Pictures, InterfacePicturesFitTheirPlaces) {
  // Drawn at (x, y); the picture must end at or before (right, bottom), which
  // is the edge of its click rectangle or the next thing on the screen.
  struct Place {
    std::string Name;
    int X, Y, Right, Bottom;
  };
  std::vector<Place> places = {
      {"Loading_Bar.bmp", 60, 400, 639, 441},       {"Background2b.bmp", 0, 0, 639, 479},
      {"Panel.bmp", 0, 365, 639, 479},              {"Upper.bmp", 0, 0, 639, 479},
      {"Hand.bmp", 0, 0, 31, 31},                   {"Inventory_slot1.bmp", 362, 328, 639, 372},
      {"Inventory_slot2.bmp", 362, 328, 639, 372},  {"inventory_click_left1.bmp", 440, 374, 465, 391},
      {"inventory_click_left2.bmp", 440, 374, 465, 391}, {"inventory_click_right1.bmp", 474, 374, 499, 391},
      {"inventory_click_right2.bmp", 474, 374, 499, 391}, {"Arrows.bmp", 400, 255, 550, 320},
      {"up_arrow.bmp", 468, 261, 490, 288},         {"up_arrow_s.bmp", 468, 261, 490, 288},
      {"down_arrow.bmp", 468, 297, 490, 320},       {"down_arrow_s.bmp", 468, 297, 490, 320},
      {"left_arrow.bmp", 408, 301, 450, 320},       {"left_arrow_s.bmp", 408, 301, 450, 320},
      {"right_arrow.bmp", 508, 301, 550, 320},      {"right_arrow_s.bmp", 508, 301, 550, 320},
      {"tleft_arrow.bmp", 418, 261, 450, 288},      {"tleft_arrow_s.bmp", 418, 261, 450, 288},
      {"tright_arrow.bmp", 508, 261, 550, 280},     {"tright_arrow_s.bmp", 508, 261, 550, 280},
      {"LHand.bmp", 97, 404, 128, 435},             {"RHand.bmp", 146, 404, 177, 435},
      {"Torch00.bmp", 386, 168, 639, 204},          {"Gargoyle1a.bmp", 554, 120, 639, 286},
      {"Gargoyle1b.bmp", 554, 120, 639, 286},       {"Face011m.bmp", 14, 400, 96, 463},
      {"Face011f.bmp", 220, 400, 302, 463},
  };
  for (int item = 1; item <= 6; ++item) places.push_back({"Item0" + std::to_string(item) + ".bmp", 366, 332, 397, 363});
  for (const char d : {'N', 'E', 'S', 'W'})
    for (int n = 1; n <= 6; ++n) places.push_back({std::string("COMP_") + d + char('0' + n) + ".bmp", 516, 380, 589, 479});
  // Each flame band has its own top-left. Together with the check below, a flame drawn at x 382
  // must be 40 or 41 wide so that 382 + width / 2 is 402.
  const int band_x[] = {382, 384, 386, 388, 390, 392, 394, 395};
  const int band_y[] = {87, 97, 107, 117, 129, 139, 149, 159};
  for (int band = 1; band <= 8; ++band)
    for (const char f : {'a', 'b', 'c', 'd'}) {
      const std::string name = "Torch0" + std::to_string(band) + f + ".bmp";
      const Sprite* flame = Picture(name);
      ASSERT_NE(flame, nullptr) << name;
      EXPECT_EQ(band_x[band - 1] + spr_width(flame) / 2, 402) << name << " is centred on the holder";
      places.push_back({name, band_x[band - 1], band_y[band - 1], 639, 204});
    }

  for (const Place& p : places) {
    const Sprite* sprite = Picture(p.Name);
    ASSERT_NE(sprite, nullptr) << p.Name;
    // Right and Bottom are inclusive, so a sprite of width w drawn at x ends at x + w - 1.
    // Hand.bmp drawn at 0 may be at most 32 wide to end by 31.
    EXPECT_LE(p.X + spr_width(sprite) - 1, p.Right) << p.Name;
    EXPECT_LE(p.Y + spr_height(sprite) - 1, p.Bottom) << p.Name;
  }
  EXPECT_NE(spr_pixel(Picture("Hand.bmp"), 0, 0), Key) << "the cursor's hot spot is its top-left pixel";
}

TEST_F(Generated_Pictures, FrameHoleLiesExactlyOverTheView) {
  const Sprite* frame = Picture("Background2b.bmp");
  ASSERT_EQ(spr_width(frame), 640);
  ASSERT_EQ(spr_height(frame), 480);
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // The hole must be keyed exactly over the 352 by 220 view, x 20..371 and y 73..292, and
      // opaque everywhere else. The sum counts pixels that break the rule on either side.
      const bool in_view = x >= 20 && x <= 371 && y >= 73 && y <= 292;
      wrong += (spr_pixel(frame, x, y) == Key) != in_view;
    }
  EXPECT_EQ(wrong, 0);
  // The ornament drawn after the view leaves it alone.
  const Sprite* upper = Picture("Upper.bmp");
  // Upper.bmp may end above the view's bottom, so rows stop at its height.
  for (int y = 73; y < std::min(293, spr_height(upper)); ++y)
    for (int x = 20; x <= 371; ++x) ASSERT_EQ(spr_pixel(upper, x, y), Key) << x << "," << y;
}

TEST_F(Generated_Pictures, HolesAndMarksWhereTheGameDrawsOverThem) {
  // The panel leaves the party gauge's lower end and its number visible.
  const Sprite* panel = Picture("Panel.bmp");
  for (int y = 365; y <= 410; ++y)
    for (int x = 590; x <= 615; ++x) ASSERT_EQ(spr_pixel(panel, x, y - 365), Key) << x << "," << y;
  EXPECT_NE(spr_pixel(panel, 200, 50), Key);
  // The loading bar is opaque wherever the cover box can hide it.
  const Sprite* bar = Picture("Loading_Bar.bmp");
  for (int y = 409; y <= 431; ++y)
    for (int x = 100; x <= 499; ++x) ASSERT_NE(spr_pixel(bar, x - 60, y - 400), Key) << x << "," << y;
  // The gargoyle's red eye pixels land in its dark socket.
  for (const char* name : {"Gargoyle1a.bmp", "Gargoyle1b.bmp"})
    for (const auto& [x, y] : {std::pair{570, 174}, {571, 175}, {571, 174}, {570, 175}}) {
      // The eye pixels are given in screen coordinates and shifted by the gargoyle's drawing point
      // (554, 120).
      const std::int64_t c = spr_pixel(Picture(name), x - 554, y - 120);
      ASSERT_NE(c, Key) << name;
      // A channel sum under 120 counts as dark. For example, a red of 0x5A0000 sums to 90.
      EXPECT_LT(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255), 120) << name << " " << x << "," << y;
    }
  // Backdrops are drawn opaque: no key colour at all.
  for (const char* name : {"Backdrop02a.bmp", "Backdrop02b.bmp", "Backdrop03a.bmp", "Backdrop03b.bmp"}) {
    const Sprite* s = Picture(name);
    // keyed counts every key-coloured pixel over the backdrop's whole area, which must come to 0.
    int keyed = 0;
    for (int y = 0; y < spr_height(s); ++y)
      for (int x = 0; x < spr_width(s); ++x) keyed += spr_pixel(s, x, y) == Key;
    EXPECT_EQ(keyed, 0) << name;
  }
}

}  // namespace

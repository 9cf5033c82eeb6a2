// Sprites from BMP data and their opaque, keyed and blended blits.
#include <gtest/gtest.h>

#include <vector>

#include "media_fixtures.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Magenta is the key colour that SetUp makes the default, and Backdrop is the fill that every blit
// is compared against.
constexpr Colour Magenta = rgb(255, 0, 255);
constexpr Colour Backdrop = rgb(10, 20, 30);

// A 5 x 4 picture: every pixel distinct, a magenta border on the left column and a hole in the middle.
std::vector<std::uint32_t> Pattern() {
  std::vector<std::uint32_t> p(20);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) p[static_cast<std::size_t>(y * 5 + x)] = rgb(40 * x, 50 * y, 100 + x + y);
  for (int y = 0; y < 4; ++y) p[static_cast<std::size_t>(y * 5)] = Magenta;
  // Index 7 is x=2, y=1: the hole in the middle.
  p[7] = Magenta;
  return p;
}

// Frees the loaded sprite when the enclosing scope ends, including when an ASSERT returns early.
struct Owned_Sprite {
  Sprite* sprite;
  explicit Owned_Sprite(const fixture::Bytes& bmp) : sprite(spr_load_mem(bmp.data(), bmp.size())) {}
  ~Owned_Sprite() { spr_free(sprite); }
};

class Sprites : public ::testing::Test {
 protected:
  void SetUp() override {
    // −1 selects the default key colour, which later loads take as their key.
    spr_set_key_color(-1, 255, 0, 255);
    draw_box(0, 0, Screen_Width, Screen_Height, Backdrop);
  }
};

TEST_F(Sprites, LoadEveryDepthOfBmp) {
  for (int bits : {8, 24, 32}) {
    SCOPED_TRACE(bits);
    Owned_Sprite s(fixture::Bmp(5, 4, bits, Pattern()));
    ASSERT_NE(s.sprite, nullptr);
    EXPECT_EQ(spr_width(s.sprite), 5);
    EXPECT_EQ(spr_height(s.sprite), 4);
    // In the 8-bit case this also checks the palette lookup, since the repeated magenta shares one
    // index.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(spr_pixel(s.sprite, x, y), Pattern()[static_cast<std::size_t>(y * 5 + x)]);
    // Coordinates outside the sprite give −1, a value no 0x00RRGGBB colour can take.
    EXPECT_EQ(spr_pixel(s.sprite, 5, 0), -1);
    EXPECT_EQ(spr_pixel(s.sprite, 0, -1), -1);
  }
}

TEST_F(Sprites, GarbageOrTruncatedDataGivesNull) {
  const fixture::Bytes good = fixture::Bmp(5, 4, 24, Pattern());
  std::vector<fixture::Bytes> bad = {
      {},
      {'B', 'M'},
      fixture::Bytes(good.begin(), good.begin() + 30),         // inside the header
      fixture::Bytes(good.begin(), good.begin() + 54),         // header without pixels
      fixture::Bytes(good.begin(), good.end() - 1),            // last row short
      fixture::Bytes(200, 0xA5),                               // garbage
  };
  // Width and height are little-endian at offsets 18 and 22, that is, 14 + 4 and 14 + 8. Their
  // high bytes are 0 for a 5 × 4 image, so 0x60, 0xEA makes each 0xEA60 = 60000.
  fixture::Bytes huge = good;  // claims 60000 x 60000 pixels over a few bytes
  huge[18] = 0x60, huge[19] = 0xEA, huge[22] = 0x60, huge[23] = 0xEA;
  bad.push_back(huge);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spr_load_mem(bad[i].data(), bad[i].size()), nullptr);
  }
  EXPECT_EQ(spr_load_mem(nullptr, 100), nullptr);
}

// The blit a sprite must make, pixel by pixel.
void Expect_Blit(const Sprite* sprite, int at_x, int at_y, bool keyed) {
  for (int y = 0; y < Screen_Height; ++y)
    for (int x = 0; x < Screen_Width; ++x) {
      // Outside the sprite, or for a null sprite, src is negative and the backdrop is expected.
      const std::int64_t src = spr_pixel(sprite, x - at_x, y - at_y);
      std::uint32_t want = Backdrop;
      if (src >= 0 && !(keyed && src == Magenta)) want = static_cast<std::uint32_t>(src);
      // Stops at the first wrong pixel so a bad blit reports once rather than for each of 307200
      // pixels.
      if (headless_screen_pixel(x, y) != want) {
        ADD_FAILURE() << "pixel " << x << "," << y << " of a blit at " << at_x << "," << at_y;
        return;
      }
    }
}

TEST_F(Sprites, BlitsClipOnEveryEdge) {
  Owned_Sprite s(fixture::Bmp(5, 4, 24, Pattern()));
  ASSERT_NE(s.sprite, nullptr);
  // The places put the sprite partly off each edge and corner, fully off at 640,0, at 0,480, at
  // −5,0 (last column −1) and at −10,−10, and exactly at the origin.
  const int places[][2] = {{100, 100}, {-2, 50},   {-4, -3}, {637, 200}, {300, -2}, {320, 478},
                           {638, 477}, {-10, -10}, {640, 0}, {0, 480},   {-5, 0},   {0, 0}};
  for (bool keyed : {false, true}) {
    for (const auto& at : places) {
      // The backdrop is redrawn for each place so each check sees only one blit.
      draw_box(0, 0, Screen_Width, Screen_Height, Backdrop);
      if (keyed) spr_draw_keyed(s.sprite, at[0], at[1]);
      else spr_draw(s.sprite, at[0], at[1]);
      Expect_Blit(s.sprite, at[0], at[1], keyed);
    }
  }
}

TEST_F(Sprites, BlendMixesByIntensity) {
  Owned_Sprite s(fixture::Bmp(5, 4, 24, Pattern()));
  const std::uint32_t src = static_cast<std::uint32_t>(spr_pixel(s.sprite, 1, 0));

  // At intensity 255 a blended blit must match a keyed one.
  spr_draw_blend(s.sprite, 20, 20, 255);
  Expect_Blit(s.sprite, 20, 20, true);

  draw_box(0, 0, Screen_Width, Screen_Height, Backdrop);
  spr_draw_blend(s.sprite, 20, 20, 0);
  // At intensity 0 nothing changes. The null sprite makes Expect_Blit want the backdrop
  // everywhere.
  Expect_Blit(nullptr, 20, 20, true);

  // The screen is still plain backdrop here, since the intensity-0 draw left it unchanged.
  spr_draw_blend(s.sprite, 20, 20, 100);
  auto mix = [](std::uint32_t a, std::uint32_t b, int shift) {
    // Each channel is source × 100/255 plus backdrop × 155/255, with integer division. For sprite
    // pixel 1,0, rgb(40,0,101) over rgb(10,20,30), this gives red 15+6=21, green 0+12=12 and blue
    // 39+18=57.
    return (((a >> shift) & 255) * 100 / 255 + ((b >> shift) & 255) * 155 / 255) << shift;
  };
  EXPECT_EQ(headless_screen_pixel(21, 20), mix(src, Backdrop, 16) | mix(src, Backdrop, 8) | mix(src, Backdrop, 0));
  // Sprite pixel 0,0 is magenta, so it is skipped.
  EXPECT_EQ(headless_screen_pixel(20, 20), Backdrop);  // the key colour stays out
}

// magenta_keyed is loaded while magenta is the key and green_keyed after green became the key. The
// draws show that each keeps the key in force at its load.
TEST_F(Sprites, KeyColourIsTakenWhenTheSpriteIsMade) {
  std::vector<std::uint32_t> pixels = {rgb(0, 255, 0), Magenta};
  const fixture::Bytes bmp = fixture::Bmp(2, 1, 24, pixels);
  Owned_Sprite magenta_keyed(bmp);
  spr_set_key_color(-1, 0, 255, 0);
  Owned_Sprite green_keyed(bmp);
  spr_set_key_color(5, 1, 2, 3);  // only the default is settable: ignored

  // Drawn at row 0, the green pixel drops out and magenta shows. Row 1 shows the reverse.
  spr_draw_keyed(green_keyed.sprite, 0, 0);
  EXPECT_EQ(headless_screen_pixel(0, 0), Backdrop);
  EXPECT_EQ(headless_screen_pixel(1, 0), Magenta);
  spr_draw_keyed(magenta_keyed.sprite, 0, 1);
  EXPECT_EQ(headless_screen_pixel(0, 1), rgb(0, 255, 0));
  EXPECT_EQ(headless_screen_pixel(1, 1), Backdrop);
}

// Null draws do nothing and are not logged. The draw at 7,8 comes after recording stops, so
// exactly three entries remain.
TEST_F(Sprites, NullDrawsNothingAndDrawsAreRecorded) {
  Owned_Sprite s(fixture::Bmp(5, 4, 24, Pattern()));
  headless_clear_logs();
  headless_record_draws(true);
  spr_draw(nullptr, 0, 0);
  spr_draw_keyed(nullptr, 0, 0);
  spr_draw_blend(nullptr, 0, 0, 255);
  spr_draw(s.sprite, 1, 2);
  spr_draw_keyed(s.sprite, 3, 4);
  spr_draw_blend(s.sprite, 5, 6, 128);
  headless_record_draws(false);
  spr_draw(s.sprite, 7, 8);

  const auto& log = headless_draw_log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].sprite, s.sprite);
  EXPECT_EQ(log[1].x, 3);
  // mode tells the draw calls apart: 1 for the keyed draw, 2 for the blend.
  EXPECT_EQ(log[1].mode, 1);
  EXPECT_EQ(log[2].y, 6);
  EXPECT_EQ(log[2].mode, 2);
  // A null sprite has width 0.
  EXPECT_EQ(spr_width(nullptr), 0);
}

}  // namespace

// Boxes, pixels and texts on the back buffer.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr Colour White = rgb(255, 255, 255);

// A bounding box that starts inverted, left past the right edge and right at -1, so the first ink
// pixel sets all four sides; with count 0 the box stays inverted and its width and height mean
// nothing.
struct Ink {
  int left = Screen_Width, top = Screen_Height, right = -1, bottom = -1, count = 0;
  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
};

// The pixels that differ from the background colour.
Ink Find_Ink(Colour background) {
  Ink ink;
  for (int y = 0; y < Screen_Height; ++y)
    for (int x = 0; x < Screen_Width; ++x)
      if (headless_screen_pixel(x, y) != background) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        ++ink.count;
      }
  return ink;
}

class Drawing : public ::testing::Test {
 protected:
  // Whitens the whole screen, starts a new text block so text is filled again, and empties the
  // logs.
  void SetUp() override {
    draw_box(0, 0, Screen_Width, Screen_Height, White);
    draw_begin();
    headless_clear_logs();
  }
  // Recording is switched off again whatever the test turned on.
  void TearDown() override { headless_record_draws(false); }
};

TEST_F(Drawing, BoxesAndPixelsClipToTheScreen) {
  struct Case {
    int x, y, w, h;
    Ink want;  // count 0: nothing drawn
  };
  // 10, 20, 3 by 2 covers 6 pixels from (10, 20) to (12, 21); -5, -5, 8 by 7 clips to columns 0 to
  // 2 and rows 0 to 1, again 6; a zero or negative size, or x at 640, draws nothing; -2000000000
  // plus 2147483647 ends at 147483647 and clips to the full 640-pixel row.
  const Case cases[] = {
      {10, 20, 3, 2, {10, 20, 12, 21, 6}},
      {-5, -5, 8, 7, {0, 0, 2, 1, 6}},
      {638, 478, 10, 10, {638, 478, 639, 479, 4}},
      {5, 5, 0, 10, {}},
      {5, 5, 10, -1, {}},
      {640, 10, 5, 5, {}},
      {-2000000000, 0, 2147483647, 1, {0, 0, 639, 0, 640}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
    draw_box(0, 0, Screen_Width, Screen_Height, White);
    draw_box(c.x, c.y, c.w, c.h, rgb(1, 2, 3));
    const Ink ink = Find_Ink(White);
    EXPECT_EQ(ink.count, c.want.count);
    if (c.want.count) {
      EXPECT_EQ(ink.left, c.want.left);
      EXPECT_EQ(ink.top, c.want.top);
      EXPECT_EQ(ink.right, c.want.right);
      EXPECT_EQ(ink.bottom, c.want.bottom);
    }
  }
  draw_box(0, 0, Screen_Width, Screen_Height, White);
  // Plots just outside each edge are dropped, while the last pixel, (639, 479), is drawn.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}}) draw_plot(x, y, 0);
  EXPECT_EQ(Find_Ink(White).count, 0);
  draw_plot(639, 479, rgb(9, 9, 9));
  EXPECT_EQ(headless_screen_pixel(639, 479), rgb(9, 9, 9));
}

TEST_F(Drawing, TextAppearsInItsColourAtItsTopLeft) {
  // Mode 1 draws the text without its filled background, so only the glyphs mark the screen.
  draw_mode(1);
  draw_text(100, 50, "Mouse X:320", rgb(255, 0, 0));
  const Ink ink = Find_Ink(White);
  EXPECT_GT(ink.count, 20);
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.left, 102);
  EXPECT_GE(ink.top, 50);
  EXPECT_LE(ink.top, 54);
  bool pure = false;
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x) pure |= headless_screen_pixel(x, y) == rgb(255, 0, 0);
  // Edge pixels may blend with the background, but at least one must carry the exact text colour.
  EXPECT_TRUE(pure);
}

TEST_F(Drawing, FilledBackgroundPutsABlackBoxBehindTheText) {
  // The first text of a block gets a background box that reads 0, so the ink box's corners are
  // that fill and start exactly at (100, 50).
  draw_text(100, 50, "iii", rgb(255, 255, 0));  // a fresh block: filled
  const Ink filled = Find_Ink(White);
  EXPECT_EQ(headless_screen_pixel(filled.left, filled.top), 0u);
  EXPECT_EQ(headless_screen_pixel(filled.right, filled.bottom), 0u);
  EXPECT_EQ(filled.left, 100);
  EXPECT_EQ(filled.top, 50);

  draw_box(0, 0, Screen_Width, Screen_Height, White);
  draw_mode(1);
  draw_text(100, 50, "iii", rgb(255, 255, 0));
  const Ink transparent = Find_Ink(White);
  EXPECT_LT(transparent.count, filled.count);
  // Without the fill fewer pixels change, and the corner that was filled keeps its white.
  EXPECT_NE(headless_screen_pixel(transparent.left, filled.bottom), 0u);

  draw_begin();  // a new block fills again
  draw_box(0, 0, Screen_Width, Screen_Height, White);
  draw_text(100, 50, "iii", rgb(255, 255, 0));
  // After draw_begin the fill returns, so the count matches the first filled text.
  EXPECT_EQ(Find_Ink(White).count, filled.count);
}

TEST_F(Drawing, EmptyTextDrawsNothing) {
  headless_record_draws(true);
  draw_text(10, 10, "", rgb(255, 0, 0));
  // Empty text changes no pixel and is not even logged.
  EXPECT_EQ(Find_Ink(White).count, 0);
  EXPECT_TRUE(headless_text_log().empty());
}

TEST_F(Drawing, FontsByNameFallBackAndReplace) {
  // Loading returns 1 even for an unknown face; slot 7 then has a handle and the unused slot 8
  // reads 0.
  ASSERT_EQ(font_load(7, "No Such Face Anywhere", 7), 1);  // the best match stands in
  EXPECT_EQ(font_handle(7), 1);
  EXPECT_EQ(font_handle(8), 0);
  draw_font(7);
  draw_mode(1);
  draw_text(10, 10, "Mgjy", 0);
  const Ink small = Find_Ink(White);
  EXPECT_GT(small.count, 10);
  EXPECT_LE(small.height(), 10) << "7 point lines must fit a 10 pixel pitch";

  // Loading into slot 7 again replaces its font, here with a 12-point bold one, so the same text
  // grows in both directions.
  ASSERT_EQ(font_load_ex(7, "Bitsream", 12, Font_Bold), 1);
  draw_box(0, 0, Screen_Width, Screen_Height, White);
  draw_text(10, 10, "Mgjy", 0);
  const Ink large = Find_Ink(White);
  EXPECT_GT(large.height(), small.height());
  EXPECT_GT(large.width(), small.width());

  // Greek comes from the same face.
  draw_box(0, 0, Screen_Width, Screen_Height, White);
  draw_text(10, 10, "\xCE\x91\xCE\xB8", 0);
  EXPECT_GT(Find_Ink(White).count, 10);
}

TEST_F(Drawing, DefaultFaceServesMinusOneZeroAndUnknownFonts) {
  Ink first;  // the filled background shows the line's box
  // -1 comes first, so its ink is kept before any comparison; 0 and the unloaded 99 must then give
  // the same pixel count.
  for (int font : {-1, 0, 99}) {
    SCOPED_TRACE(font);
    draw_box(0, 0, Screen_Width, Screen_Height, White);
    draw_font(font);
    draw_text(10, 10, "Record Broken", 0);
    const Ink ink = Find_Ink(White);
    EXPECT_GE(ink.height(), 12);  // a system UI font's line
    EXPECT_LE(ink.height(), 14);
    if (font == -1) first = ink;
    EXPECT_EQ(ink.count, first.count);
  }
}

// The log keeps each text with its font; after draw_begin the second text is recorded with font 0,
// not the 2 chosen before.
TEST_F(Drawing, TextsAreRecordedWithTheirFont) {
  headless_record_draws(true);
  draw_font(2);
  draw_text(5, 15, "FPS:80", rgb(255, 220, 0));
  draw_begin();
  draw_text(92, 382, "Loading.", rgb(0, 255, 0));
  const auto& log = headless_text_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "FPS:80");
  EXPECT_EQ(log[0].font, 2);
  EXPECT_EQ(log[0].colour, rgb(255, 220, 0));
  EXPECT_EQ(log[1].font, 0);
  EXPECT_EQ(log[1].x, 92);
}

}  // namespace

// The character panels (portrait, name and shadow, bar by its pixels, hands)
// and the cursor with the item it carries.
#include "core/character_panels.h"

#include <string>
#include <tuple>
#include <vector>

#include "interface_fixture.h"

namespace {

using namespace core_test;

using Character_Panels_Test = Interface_Test;

struct Panel {
  Player_Record& player;
  void (*draw)();
  int bar_x, name_x, left_x, right_x;
};

// The bar's length in pixels of (0,120,0) on its row, from its x on.
int Bar_Length(int x) {
  int length = 0;
  while (length < 120 && headless_screen_pixel(x + length, 458) == 0x007800u) ++length;
  return length;
}

TEST_F(Character_Panels_Test, BarsByTheirPixelsAndTheLimits) {
  const struct {
    float value, maximum;
    int length;
    float value_after, maximum_after;
  } cases[] = {
      {40, 40, 100, 40, 40}, {25, 50, 50, 25, 50},  {60, 50, 100, 50, 50}, {1, 3, 33, 1, 3},
      {2, 3, 67, 2, 3},      {10, 600, 2, 10, 500}, {0, 50, 0, 0, 50},     {-3, 50, 0, 0, 50},
      {5, 0, 0, 0, 0},  // no maximum: no bar, never a division by 0
      {5, -4, 0, -4, -4},
  };
  Panel panels[] = {{Player1, Draw_Player1_Panel, 97, 10, 97, 146},
                    {Player2, Draw_Player2_Panel, 303, 216, 303, 352}};
  for (Panel& panel : panels)
    for (const auto& c : cases) {
      SCOPED_TRACE(panel.player.Name + " " + std::to_string(c.value) + " of " +
                   std::to_string(c.maximum));
      panel.player.Value = c.value;
      panel.player.Maximum = c.maximum;
      Clear_Screen();
      panel.draw();
      EXPECT_EQ(Bar_Length(panel.bar_x), c.length);
      EXPECT_EQ(headless_screen_pixel(panel.bar_x - 1, 458), 0u);
      for (int y = 454; y < 463; ++y)
        EXPECT_EQ(headless_screen_pixel(panel.bar_x, y) == 0x007800u, c.length > 0)
            << "9 rows high: " << y;
      EXPECT_NE(headless_screen_pixel(panel.bar_x, 463), 0x007800u);
      EXPECT_EQ(panel.player.Value, c.value_after);
      EXPECT_EQ(panel.player.Maximum, c.maximum_after);
    }
}

// The name's shadow in black 2 pixels right and down, then the name in red
// when selected and grey when not; another value draws the shadow alone.
TEST_F(Character_Panels_Test, NameWithShadowByTheSelectedFlag) {
  Panel panels[] = {{Player1, Draw_Player1_Panel, 97, 10, 97, 146},
                    {Player2, Draw_Player2_Panel, 303, 216, 303, 352}};
  for (Panel& panel : panels)
    for (const auto& [selected, colour] : std::vector<std::pair<int, long>>{
             {1, rgb(200, 20, 20)}, {0, rgb(200, 200, 200)}, {2, -1}}) {
      panel.player.Selected = static_cast<std::int8_t>(selected);
      headless_text_log().clear();
      panel.draw();
      const auto& texts = headless_text_log();
      ASSERT_EQ(texts.size(), colour < 0 ? 1u : 2u);
      EXPECT_EQ(
          std::make_tuple(texts[0].x, texts[0].y, texts[0].text, texts[0].colour, texts[0].font),
          std::make_tuple(panel.name_x + 2, 376, panel.player.Name, rgb(0, 0, 0), 2));
      if (colour >= 0) {
        EXPECT_EQ(
            std::make_tuple(texts[1].x, texts[1].y, texts[1].text, texts[1].colour, texts[1].font),
            std::make_tuple(panel.name_x, 374, panel.player.Name, static_cast<Colour>(colour), 2));
      }
    }
}

// Portrait by its switch, then the hands: "00" the empty hand, an item its
// icon, any other text nothing.
TEST_F(Character_Panels_Test, PortraitAndHands) {
  const struct {
    int portrait1, portrait2;
    const char *left, *right;
    std::vector<Drawn> panel1, panel2;
  } cases[] = {
      {1,
       51,
       "00",
       "00",
       {Keyed(1011, 14, 400), Keyed(77, 97, 404), Keyed(78, 146, 404)},
       {Keyed(1511, 220, 400), Keyed(77, 303, 404), Keyed(78, 352, 404)}},
      {51,
       1,
       "04",
       "01",
       {Keyed(10400, 97, 404), Keyed(10100, 146, 404)},
       {Keyed(10400, 303, 404), Keyed(10100, 352, 404)}},
      {0, 0, "07", "", {}, {}},
      {1,
       51,
       "06",
       "4",
       {Keyed(1011, 14, 400), Keyed(10600, 97, 404)},
       {Keyed(1511, 220, 400), Keyed(10600, 303, 404)}},
  };
  for (const auto& c : cases) {
    Player1.Portrait = static_cast<std::int8_t>(c.portrait1);
    Player2.Portrait = static_cast<std::int8_t>(c.portrait2);
    Player1.Left_Hand = Player2.Left_Hand = c.left;
    Player1.Right_Hand = Player2.Right_Hand = c.right;
    Draws();
    Draw_Player1_Panel();
    EXPECT_EQ(Draws(), c.panel1) << c.left << " " << c.right;
    Draw_Player2_Panel();
    EXPECT_EQ(Draws(), c.panel2) << c.left << " " << c.right;
  }
}

// The hand at the mouse, the carried item's icon over it; an empty text on the
// cursor becomes "00".
TEST_F(Character_Panels_Test, CursorCarriesTheHeldItem) {
  const struct {
    const char* held;
    const char* held_after;
    std::vector<Drawn> drawn;
  } cases[] = {
      {"04", "04", {Keyed(5, 200, 150), Keyed(10400, 200, 150)}},
      {"01", "01", {Keyed(5, 200, 150), Keyed(10100, 200, 150)}},
      {"00", "00", {Keyed(5, 200, 150)}},
      {"", "00", {Keyed(5, 200, 150)}},
      {"09", "09", {Keyed(5, 200, 150)}},
  };
  Mouse_X = 200;
  Mouse_Y = 150;
  for (const auto& c : cases) {
    Held_Item = c.held;
    Draws();
    Draw_Cursor();
    EXPECT_EQ(Draws(), c.drawn) << c.held;
    EXPECT_EQ(Held_Item, c.held_after);
  }
}

// Selecting Player2 by a click turns its name red and Player1's grey in the
// next frame's drawing.
TEST_F(Character_Panels_Test, SelectionShowsInTheNextFrame) {
  Click(250, 385);
  headless_text_log().clear();
  Frame();
  std::vector<std::tuple<std::string, Colour>> names;
  for (const Headless_Text& t : headless_text_log())
    if (t.text.starts_with("Player") && t.colour != 0) names.emplace_back(t.text, t.colour);
  EXPECT_EQ(names, (std::vector<std::tuple<std::string, Colour>>{{"Player1", rgb(200, 200, 200)},
                                                                 {"Player2", rgb(200, 20, 20)}}));
}

}  // namespace

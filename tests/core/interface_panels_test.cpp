// The panels around the view: the party gauge and the gargoyle by their pixels
// and timer, the inventory bar, the movement pad, the torch and the compass by
// what they draw where and by their timed looks.
#include "core/interface_panels.h"

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/panel_numbers.h"
#include "interface_fixture.h"

namespace {

using namespace core_test;

constexpr std::uint32_t Now = 50'000'000;

using Interface_Panels_Test = Interface_Test;

TEST(Panel_Numbers, OneRoundingRuleGuarded) {
  const struct {
    float value;
    std::int32_t whole;
  } cases[] = {{0.0f, 0},
               {0.49f, 0},
               {0.5f, 1},
               {1.5f, 2},
               {2.5f, 3},
               {-0.5f, -1},
               {-2.5f, -3},
               {47.99999f, 48},
               {33.333332f, 33},
               {std::numeric_limits<float>::quiet_NaN(), 0},
               {1e20f, std::numeric_limits<std::int32_t>::max()},
               {-1e20f, std::numeric_limits<std::int32_t>::min()},
               {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()}};
  for (const auto& c : cases) EXPECT_EQ(Nearest_Whole(c.value), c.whole) << c.value;
  EXPECT_EQ(Percent_Of(25, 50), 50.0f);
  EXPECT_EQ(Percent_Of(25, 0), 0.0f) << "a maximum of 0 shows 0 percent";
  EXPECT_EQ(Percent_Of(25, -10), 0.0f);
  EXPECT_EQ(Percent_Of(25, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// The gauge's bar at x 594..600, y 287..382: its dark top rows, then light ones;
// the number beside it; the limits written back into the party record.
TEST_F(Interface_Panels_Test, PartyGaugeByItsPixels) {
  const struct {
    float value, maximum;
    int dark_rows;
    const char* number;
    float value_after;
  } cases[] =
      {
          {25, 50, 48, "50", 25},  {50, 50, 0, "100", 50}, {0, 50, 96, "0", 0},
          {60, 50, 0, "100", 50},  {-5, 50, 96, "0", 0},   {1, 3, 64, "33", 1},
          {2, 3, 32, "67", 2},  // 96 - 64.0 and the number rounded up
          {25, 0, 96, "0", 0},  // no maximum: 0 percent, never a division by 0
          {25, -10, 96, "0", -10},
      };
  headless_set_clock(Now);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
    Party.Gauge_Value = c.value;
    Party.Gauge_Maximum = c.maximum;
    Gargoyle.Reroll_Tick = static_cast<std::int32_t>(Now);
    Clear_Screen();
    headless_text_log().clear();
    Draw_Gargoyle_Gauge();
    EXPECT_EQ(Party.Gauge_Value, c.value_after);
    for (int y = 286; y <= 383; ++y)
      for (int x = 593; x <= 601; ++x) {
        std::uint32_t expected = 0;
        if (x >= 594 && x <= 600 && y >= 287 && y <= 382)
          expected = y < 287 + c.dark_rows ? 0x000028u : 0x0000FAu;
        ASSERT_EQ(headless_screen_pixel(x, y), expected) << x << "," << y;
      }
    const auto& texts = headless_text_log();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(
        std::make_tuple(texts[0].x, texts[0].y, texts[0].text, texts[0].colour, texts[0].font),
        std::make_tuple(590, 395, std::string(c.number), rgb(0, 0, 255), 1));
  }
}

TEST_F(Interface_Panels_Test, VerticalBarCountsItsPercentBetween0And100) {
  for (const auto& [percent, dark_rows] :
       std::vector<std::pair<float, int>>{{150, 0},
                                          {100, 0},
                                          {99.5f, 0},
                                          {99.4f, 1},
                                          {0.5f, 96},
                                          {0, 96},
                                          {-20, 96},
                                          {std::numeric_limits<float>::quiet_NaN(), 96}}) {
    Clear_Screen();
    Draw_Vertical_Bar(percent);
    int dark = 0;
    for (int y = 287; y <= 382; ++y) dark += headless_screen_pixel(597, y) == 0x000028u;
    EXPECT_EQ(dark, dark_rows) << percent;
  }
}

// The gargoyle's picture and red eye by its frame, and its re-roll only when
// more than 500 ms have passed.
TEST_F(Interface_Panels_Test, GargoyleFramesAndTimer) {
  headless_set_clock(Now);
  const struct {
    int frame;
    long picture;
    bool eye;
  } looks[] = {{0, 200, false}, {1, 200, false}, {2, 201, false}, {3, 200, true}, {4, 201, true}};
  for (const auto& look : looks) {
    Gargoyle.Gargoyle_Frame = static_cast<std::int8_t>(look.frame);
    Gargoyle.Reroll_Tick = static_cast<std::int32_t>(Now - 500);  // not more than 500: not yet
    Clear_Screen();
    Draws();
    Draw_Gargoyle_Gauge();
    EXPECT_EQ(Gargoyle.Gargoyle_Frame, look.frame);
    EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(look.picture, 554, 120)}) << look.frame;
    const std::uint32_t dark_red = look.eye ? 0x9D140Cu : 0, light_red = look.eye ? 0xC3140Cu : 0;
    EXPECT_EQ(headless_screen_pixel(570, 174), dark_red);
    EXPECT_EQ(headless_screen_pixel(571, 175), dark_red);
    EXPECT_EQ(headless_screen_pixel(571, 174), light_red);
    EXPECT_EQ(headless_screen_pixel(570, 175), light_red);
  }
  // Over 500 ms: a new frame 1..4 and the tick taken; every frame turns up.
  bool seen[5] = {};
  for (int i = 0; i < 200; ++i) {
    Gargoyle.Gargoyle_Frame = 0;
    Gargoyle.Reroll_Tick = static_cast<std::int32_t>(Now - 501);
    Draw_Gargoyle_Gauge();
    ASSERT_GE(Gargoyle.Gargoyle_Frame, 1);
    ASSERT_LE(Gargoyle.Gargoyle_Frame, 4);
    seen[Gargoyle.Gargoyle_Frame] = true;
    EXPECT_EQ(Gargoyle.Reroll_Tick, static_cast<std::int32_t>(Now));
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

// The bar's pattern by the position's parity, the arrows up, and the icons of
// the six entries shown; other codes leave their slot empty.
TEST_F(Interface_Panels_Test, InventoryBarShowsSixEntriesFromThePosition) {
  headless_set_clock(Now);
  for (int entry = 1; entry <= 50; ++entry) Inventory[entry] = "00";
  Inventory[1] = "01";
  Inventory[3] = "07";
  Inventory[4] = "";
  Inventory[6] = "06";
  Inventory[7] = "03";
  Inventory[45] = "02";
  Inventory[50] = "05";
  const struct {
    int position;
    long pattern;
    std::vector<Drawn> icons;
  } cases[] = {
      {1, 50, {Keyed(10100, 366, 332), Keyed(10600, 531, 332)}},
      {2, 51, {Keyed(10600, 498, 332), Keyed(10300, 531, 332)}},
      {45, 50, {Keyed(10200, 366, 332), Keyed(10500, 531, 332)}},
  };
  for (const auto& c : cases) {
    Inventory_Bar.Inventory_Position = static_cast<std::int8_t>(c.position);
    Inventory_Bar.Tick = static_cast<std::int32_t>(Now);
    Inventory_Bar.Inventory_Arrow = 0;
    Draws();
    Draw_Inventory();
    std::vector<Drawn> expected = {
        {50, 362, 328, 2}, Keyed(c.pattern, 362, 328), Keyed(52, 440, 374), Keyed(54, 474, 374)};
    expected.insert(expected.end(), c.icons.begin(), c.icons.end());
    EXPECT_EQ(Draws(), expected) << "position " << c.position;
  }
}

// A pressed arrow shows until the first frame 100 ms after the inventory tick;
// the right arrow is not shown pressed at the last position.
TEST_F(Interface_Panels_Test, PressedArrowsLookFor100Ms) {
  headless_set_clock(Now);
  const struct {
    int arrow, position;
    std::uint32_t since_tick;
    long pressed;  // 0: none drawn
    int arrow_after;
  } cases[] = {
      {1, 4, 0, 53, 1},   {1, 4, 99, 53, 1}, {1, 4, 100, 0, 0}, {2, 4, 99, 55, 2},
      {2, 44, 50, 55, 2}, {2, 45, 50, 0, 2}, {2, 4, 100, 0, 0}, {1, 1, 10, 53, 1},
  };
  for (const auto& c : cases) {
    Inventory_Bar.Inventory_Arrow = static_cast<std::int8_t>(c.arrow);
    Inventory_Bar.Inventory_Position = static_cast<std::int8_t>(c.position);
    Inventory_Bar.Tick = static_cast<std::int32_t>(Now - c.since_tick);
    Draws();
    Draw_Inventory();
    std::vector<long> arrows;
    for (const Drawn& d : Draws())
      if (d.Id == 53 || d.Id == 55) arrows.push_back(d.Id);
    EXPECT_EQ(arrows, c.pressed ? std::vector<long>{c.pressed} : std::vector<long>{})
        << c.arrow << " at " << c.position << " after " << c.since_tick;
    EXPECT_EQ(Inventory_Bar.Inventory_Arrow, c.arrow_after);
  }
}

// The pad: hover pictures, then pressed ones, each at its button; the pressed
// look cleared after the drawing once 50 ms have passed since the pad tick.
TEST_F(Interface_Panels_Test, MovePadHoverPressedAndTheirTimer) {
  headless_set_clock(Now);
  const Drawn pressed[6] = {Keyed(61, 468, 261), Keyed(62, 468, 297), Keyed(63, 408, 301),
                            Keyed(64, 508, 301), Keyed(65, 418, 261), Keyed(66, 508, 261)};
  const Drawn hover[6] = {Keyed(71, 468, 261), Keyed(72, 468, 297), Keyed(73, 408, 301),
                          Keyed(74, 508, 301), Keyed(75, 418, 261), Keyed(76, 508, 261)};
  for (int i = 0; i < 6; ++i) {
    Move_Pad = {};
    Move_Pad.Pad_Hover[i] = 1;
    Move_Pad.Pad_Pressed[i] = 1;
    Move_Pad.Pad_Pressed[(i + 2) % 6] = 1;  // a key and a click in one frame
    Move_Pad.Tick = static_cast<std::int32_t>(Now - 49);
    Draws();
    Draw_Move_Pad();
    const int first = std::min(i, (i + 2) % 6), second = std::max(i, (i + 2) % 6);
    EXPECT_EQ(Draws(),
              (std::vector<Drawn>{Keyed(60, 400, 255), hover[i], pressed[first], pressed[second]}));
    EXPECT_EQ(Move_Pad.Pad_Pressed[i], 1) << "49 ms: still pressed";
    headless_set_clock(Now + 1);
    Draw_Move_Pad();
    EXPECT_EQ(Draws().size(), 4u) << "drawn pressed in the frame that clears it";
    EXPECT_EQ(Move_Pad.Pad_Pressed[i], 0);
    EXPECT_EQ(Move_Pad.Pad_Pressed[(i + 2) % 6], 0) << "both are cleared together";
    EXPECT_EQ(Move_Pad.Tick, static_cast<std::int32_t>(Now + 1));
    headless_set_clock(Now);
  }
}

// The flame's picture and place by the torch's life band and flame frame.
TEST_F(Interface_Panels_Test, TorchFlameByLifeBand) {
  headless_set_clock(Now);
  const struct {
    int life, frame;
    std::vector<Drawn> flame;
  } cases[] = {
      {80, 1, {Keyed(111, 382, 87)}},
      {71, 4, {Keyed(114, 382, 87)}},
      {70, 1, {Keyed(121, 384, 97)}},
      {51, 2, {Keyed(132, 386, 107)}},
      {50, 3, {Keyed(143, 388, 117)}},
      {31, 1, {Keyed(151, 390, 129)}},
      {21, 2, {Keyed(162, 392, 139)}},
      {11, 3, {Keyed(173, 394, 149)}},
      {10, 4, {Keyed(184, 395, 159)}},
      {1, 1, {Keyed(181, 395, 159)}},
      {0, 1, {}},
      {81, 1, {}},
      {40, 0, {}},
  };
  for (const auto& c : cases) {
    Torch = {};
    Torch.Life = static_cast<std::int8_t>(c.life);
    Torch.Flame_Frame = static_cast<std::int8_t>(c.frame);
    Torch.Sub_Counter = 7;
    Torch.Tick = static_cast<std::int32_t>(Now);
    Draws();
    headless_text_log().clear();
    Draw_Torch();
    std::vector<Drawn> expected = c.flame;
    expected.push_back(Keyed(110, 386, 168));  // the holder, over the flame
    EXPECT_EQ(Draws(), expected) << "life " << c.life << " frame " << c.frame;
    const auto& texts = headless_text_log();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(
        std::make_tuple(texts[0].x, texts[0].y, texts[0].text, texts[0].colour, texts[0].font),
        std::make_tuple(390, 205, std::to_string(c.life), rgb(0, 255, 0), 1));
    EXPECT_EQ(std::make_tuple(texts[1].x, texts[1].y, texts[1].text, texts[1].colour),
              std::make_tuple(410, 205, std::string("7"), rgb(63, 191, 191)));
  }
}

// The flame steps every 250 ms through a, b, c, d; every 100 steps a unit of
// life burns away; an empty torch stays at 0.
TEST_F(Interface_Panels_Test, TorchBurnsDownEvery100FlameSteps) {
  std::uint32_t clock = Now;
  headless_set_clock(clock);
  Torch = {};
  Torch.Life = 80;
  Draw_Torch();  // a tick of 0 is due at once
  EXPECT_EQ(Torch.Flame_Frame, 1);
  EXPECT_EQ(Torch.Sub_Counter, 1);
  headless_set_clock(clock += 249);
  Draw_Torch();
  EXPECT_EQ(Torch.Flame_Frame, 1) << "249 ms: no step";
  std::vector<int> frames;
  for (int step = 0; step < 99; ++step) {
    headless_set_clock(clock += step == 0 ? 1 : 250);
    Draw_Torch();
    if (step < 5) frames.push_back(Torch.Flame_Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
  EXPECT_EQ(Torch.Life, 79);
  EXPECT_EQ(Torch.Sub_Counter, 0);

  Torch.Life = 1;
  Torch.Sub_Counter = 99;
  headless_set_clock(clock += 250);
  Draws();
  Draw_Torch();
  EXPECT_EQ(Torch.Life, 0);
  EXPECT_EQ(Draws(), std::vector<Drawn>{Keyed(110, 386, 168)}) << "no flame at life 0";
  Torch.Sub_Counter = 99;
  headless_set_clock(clock += 250);
  Draw_Torch();
  EXPECT_EQ(Torch.Life, 0) << "never below 0";
}

TEST_F(Interface_Panels_Test, CompassPictureByFrame) {
  const struct {
    int frame;
    long picture;  // 0: none
  } cases[] = {{1, 11},  {6, 16},  {7, 41}, {12, 46}, {13, 21}, {18, 26},
               {19, 31}, {24, 36}, {0, 0},  {25, 0},  {-3, 0}};
  for (const auto& c : cases) {
    Compass = {};
    Compass.Frame = static_cast<std::int8_t>(c.frame);
    Draws();
    Draw_Compass();
    EXPECT_EQ(Draws(),
              c.picture ? std::vector<Drawn>{Keyed(c.picture, 516, 380)} : std::vector<Drawn>{})
        << c.frame;
  }
}

// A turn to the left from North: one step per 100 ms, the frame after the
// turn first, until the compass shows West; a spin the wrong way round goes
// the long way to the facing.
TEST_F(Interface_Panels_Test, CompassSpinsTowardTheFacing) {
  std::uint32_t clock = Now;
  headless_set_clock(clock);
  Compass = {};
  Compass.Frame = 1;
  Compass.Spin = 1;
  Party.Facing = West;
  std::vector<int> frames;
  for (int frame = 0; frame < 40 && Compass.Spin != 0; ++frame) {
    Draw_Compass();
    frames.push_back(Compass.Frame);
    headless_set_clock(clock += 50);
  }
  EXPECT_EQ(frames, (std::vector<int>{24, 24, 23, 23, 22, 22, 21, 21, 20, 20, 19}));
  EXPECT_EQ(Compass.Spin, 0);

  // Right from North, then at once back left: the compass returns to North.
  Compass.Spin = 2;
  Compass.Frame = 1;
  Party.Facing = East;
  for (int i = 0; i < 3; ++i) {
    headless_set_clock(clock += 100);
    Draw_Compass();
  }
  EXPECT_EQ(Compass.Frame, 4);
  Compass.Spin = 1;
  Party.Facing = North;
  int steps = 0;
  while (Compass.Spin != 0 && steps < 50) {
    headless_set_clock(clock += 100);
    Draw_Compass();
    ++steps;
  }
  EXPECT_EQ(Compass.Frame, 1);
  EXPECT_EQ(steps, 3);

  // Spun clockwise to face West from North: 18 steps the long way.
  Compass.Frame = 1;
  Compass.Spin = 2;
  Party.Facing = West;
  steps = 0;
  while (Compass.Spin != 0 && steps < 50) {
    headless_set_clock(clock += 100);
    Draw_Compass();
    ++steps;
  }
  EXPECT_EQ(Compass.Frame, 19);
  EXPECT_EQ(steps, 18);
}

}  // namespace

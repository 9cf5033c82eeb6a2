// The start sequence, the frame loop's order and present gate, Escape, the
// mouse button, the lost screen and the start-up failures.
#include <algorithm>
#include <csignal>
#include <vector>

#include "core/adventure_reader.h"
#include "core/message_log.h"
#include "core/world_state.h"
#include "resources/resource_tables.h"
#include "running_game.h"

namespace {

using namespace core_test;

using Game_Frame_Test = Running_Game;

TEST_F(Game_Frame_Test, StartReadsTheAdventureAndPlacesTheFixedDecors) {
  EXPECT_TRUE(std::filesystem::exists("Adventure.txt"));
  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Animated_Decors[2][1].X, 6);
  EXPECT_TRUE(headless_message_boxes().empty());
  EXPECT_FALSE(Frame());
}

// Sprites 2, 3 and 4 in their places after the backdrop; the status texts,
// then the debug column, over them.
TEST_F(Game_Frame_Test, CompositionOrder) {
  const auto frame_picture = Solid_Bmp(640, 480, 0x0000FF);
  const auto small = Solid_Bmp(8, 8, 0x00FF00);
  Sprite* backdrop = spr_load_mem(small.data(), small.size());
  Sprite* sprites[3] = {spr_load_mem(frame_picture.data(), frame_picture.size()),
                        spr_load_mem(small.data(), small.size()),
                        spr_load_mem(small.data(), small.size())};
  Sprite_Table[1'020'001] = backdrop;
  for (int id = 2; id <= 4; ++id) Sprite_Table[id] = sprites[id - 2];

  headless_record_draws(true);
  Frame();
  const auto& draws = headless_draw_log();
  const auto where = [&draws](const Sprite* s) {
    return std::find_if(draws.begin(), draws.end(), [s](const Headless_Draw& d) { return d.sprite == s; });
  };
  const auto two = where(sprites[0]), three = where(sprites[1]), four = where(sprites[2]);
  ASSERT_NE(two, draws.end());
  ASSERT_NE(three, draws.end());
  ASSERT_NE(four, draws.end());
  EXPECT_LT(two, three);
  EXPECT_LT(three, four);
  if (where(backdrop) != draws.end()) {
    EXPECT_LT(where(backdrop), two) << "the backdrop comes first";
  }
  EXPECT_EQ(std::make_tuple(two->x, two->y, two->mode), std::make_tuple(0, 0, 2));
  EXPECT_EQ(std::make_tuple(three->x, three->y, three->mode), std::make_tuple(0, 365, 2));
  EXPECT_EQ(std::make_tuple(four->x, four->y, four->mode), std::make_tuple(0, 0, 2));

  // The panels' and the score's texts come first; the status texts follow them.
  const auto& all_texts = headless_text_log();
  const auto status = std::find_if(all_texts.begin(), all_texts.end(),
                                   [](const Headless_Text& t) { return t.text.starts_with("Mouse X:"); });
  ASSERT_NE(status, all_texts.end());
  for (const char* earlier : {"Player2", "0000000"})
    EXPECT_TRUE(std::any_of(all_texts.begin(), status, [earlier](const Headless_Text& t) { return t.text == earlier; }))
        << earlier << " is drawn before the status texts";
  const std::vector<Headless_Text> texts(status, all_texts.end());
  ASSERT_GE(texts.size(), 5u);
  const Colour red = rgb(255, 0, 0);
  EXPECT_EQ(std::make_tuple(texts[0].x, texts[0].y, texts[0].text, texts[0].colour),
            std::make_tuple(5, 5, std::string("Mouse X:320"), red));
  EXPECT_EQ(std::make_tuple(texts[1].x, texts[1].y, texts[1].text), std::make_tuple(5, 15, std::string("Mouse Y:240")));
  EXPECT_EQ(std::make_tuple(texts[2].x, texts[2].y, texts[2].text), std::make_tuple(5, 25, std::string("Mouse B:0")));
  EXPECT_EQ(std::make_tuple(texts[3].x, texts[3].y, texts[3].text, texts[3].colour),
            std::make_tuple(585, 5, std::string("FPS:0"), rgb(255, 220, 0)));
  EXPECT_EQ(texts[4].text, "Party X :2") << "the debug column follows";

  // On the back buffer the texts lie over the frame picture.
  int red_pixels = 0;
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 120; ++x) red_pixels += (headless_screen_pixel(x, y) & 0xFF0000) == 0xFF0000;
  EXPECT_GT(red_pixels, 0);
  EXPECT_EQ(headless_screen_pixel(300, 300), 0x0000FFu);
}

// The cursor, with the item it carries, is the frame's last picture: it lies over
// the panels, the status texts and the debug column.
TEST_F(Game_Frame_Test, CursorIsDrawnLast) {
  const auto hand_bmp = Solid_Bmp(12, 12, 0xE0C0A0);
  const auto key_bmp = Solid_Bmp(6, 6, 0xFFD700);
  Sprite* hand = spr_load_mem(hand_bmp.data(), hand_bmp.size());
  Sprite* key = spr_load_mem(key_bmp.data(), key_bmp.size());
  Sprite_Table[5] = hand;
  Sprite_Table[10'400] = key;
  Held_Item = "04";
  headless_set_mouse(432, 6);  // on the debug column's first line
  Frame();
  Frame();  // the mouse is read at the start of a frame, after the poll of the one before
  headless_record_draws(true);
  headless_clear_logs();
  Frame();
  const auto& draws = headless_draw_log();
  ASSERT_GE(draws.size(), 2u);
  const Headless_Draw& last = draws.back();
  const Headless_Draw& before = draws[draws.size() - 2];
  EXPECT_EQ(std::make_tuple(before.sprite, before.x, before.y, before.mode), std::make_tuple(hand, 432, 6, 1));
  EXPECT_EQ(std::make_tuple(last.sprite, last.x, last.y, last.mode), std::make_tuple(key, 432, 6, 1));
  for (int y = 6; y < 18; ++y)
    for (int x = 432; x < 444; ++x)
      EXPECT_EQ(headless_screen_pixel(x, y), x < 438 && y < 12 ? 0xFFD700u : 0xE0C0A0u) << x << "," << y;
}

// The frame is presented, and the input polled, only when 3 ms have passed
// since the gate last opened, also across the wrap of the 32-bit tick.
TEST_F(Game_Frame_Test, PresentGate) {
  for (const std::uint32_t start : {20'000'000u, 0xFFFFFFF0u}) {
    SCOPED_TRACE(start);
    headless_set_clock(start);
    Frame(0);  // opens the gate: the tick differs from the last one by more than 3 ms
    const auto presents = headless_present_count();
    const auto polls = headless_poll_count();
    for (int i = 0; i < 30; ++i) Frame(1);
    EXPECT_EQ(headless_present_count() - presents, 10u);
    EXPECT_EQ(headless_poll_count() - polls, 10u);
  }
}

// Escape is seen at the poll that ends a frame; the next frame runs to its end
// (its present included) and ends the loop.
TEST_F(Game_Frame_Test, EscapeEndsTheLoopAfterAWholeFrame) {
  headless_set_key(Key_Escape, true);
  EXPECT_FALSE(Frame());
  const auto presents = headless_present_count();
  EXPECT_TRUE(Frame());
  EXPECT_EQ(headless_present_count(), presents + 1);
  EXPECT_EQ(Quit_Requested, 1);
}

TEST(Game_Main, EscapeHeldEndsTheProgramWithExitCodeZero) {
  Temp_Folder folder;
  Quiet_Headless();
  headless_set_key(Key_Escape, true);
  EXPECT_EQ(Main(), 0);
  headless_set_key(Key_Escape, false);
}

TEST_F(Game_Frame_Test, MouseButtonFromTheHeldButtons) {
  const struct {
    bool left, right, middle;
    int expected;
  } cases[] = {{false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2},
               {false, false, true, 3},  {true, true, false, 2},  {true, false, true, 3},
               {true, true, true, 3}};
  for (const auto& c : cases) {
    headless_set_button(1, c.left);
    headless_set_button(2, c.right);
    headless_set_button(3, c.middle);
    Frame();  // polled at its end
    Frame();
    EXPECT_EQ(Mouse_Button, c.expected) << c.left << c.right << c.middle;
  }
}

// A lost screen is waited for, reopened and presented once; the frame then goes
// on and the world is as it was.
TEST_F(Game_Frame_Test, LostScreenIsRecoveredWithTheWorldUnchanged) {
  Party.X = 7;
  Party.Facing = West;
  Level_Map[1][3][4][2] = "06";
  Doors[1][5].Door_State = 3;
  Doors[1][5].Step_Tick = 1234;
  Post_Message("Hello", 1, 2, 3);
  Frame();
  const Party_Record party = Party;
  const Door door = Doors[1][5];
  const Message_Log_Record log = Message_Log;

  headless_lose_screen();
  headless_record_draws(true);
  headless_clear_logs();
  const auto presents = headless_present_count();
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(scr_active());
  EXPECT_GE(headless_present_count(), presents + 2) << "the recovery's present and the frame's";
  const auto& texts = headless_text_log();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Headless_Text& t) {
    return t.text.starts_with("Reloading.");
  })) << "the pictures, sounds and fonts are loaded again";
  EXPECT_EQ(texts.back().text.substr(0, 13), "Debug_line13:") << "and the frame went on";
  EXPECT_EQ(Party.X, party.X);
  EXPECT_EQ(Party.Facing, party.Facing);
  EXPECT_EQ(Level_Map[1][3][4][2], "06");
  EXPECT_EQ(Doors[1][5].Door_State, door.Door_State);
  EXPECT_EQ(Doors[1][5].Step_Tick, door.Step_Tick);
  EXPECT_EQ(Message_Log.Lines[0], log.Lines[0]);
  EXPECT_TRUE(headless_message_boxes().empty());
}

// The window's close request and the signals end the game as Escape does, also
// while the game waits for a lost screen.
TEST(Game_Quit_Request, SignalsEndTheGame) {
  for (const bool screen_lost : {false, true})
    for (const int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(signal);
      Temp_Folder folder;
      Quiet_Headless();
      ASSERT_EQ(Game_Start(), 0);
      if (screen_lost) headless_lose_screen();
      std::raise(signal);
      const auto presents = headless_present_count();
      EXPECT_TRUE(Game_Frame());
      EXPECT_EQ(headless_present_count(), presents + 1) << "the frame's own present only";
      Shutdown_Libraries();
    }
}

// A failed start shows one box and ends with exit code 1 before the screen opens
// and before any later step.
TEST(Game_Start_Failures, BoxAndExitCodeOne) {
  const struct {
    Headless_Failure facility;
    const char* text;
  } cases[] = {{Headless_Failure::Sprite_Display, "Can't open the sprite system"},
               {Headless_Failure::Keyboard, "Can't open the Input system"},
               {Headless_Failure::Mouse, "Can't open the Input system"},
               {Headless_Failure::Sound, "Initializing sound system"},
               {Headless_Failure::Screen, "Can't open the screen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Temp_Folder folder;
    Quiet_Headless();
    headless_fail(c.facility);
    const auto presents = headless_present_count();
    EXPECT_EQ(Game_Start(), 1);
    ASSERT_EQ(headless_message_boxes().size(), 1u);
    EXPECT_EQ(headless_message_boxes()[0].title, "Error");
    EXPECT_EQ(headless_message_boxes()[0].text, c.text);
    EXPECT_EQ(headless_present_count(), presents);
    EXPECT_EQ(Language, 0) << "the new-game defaults never ran";
    EXPECT_FALSE(std::filesystem::exists("Adventure.txt"));
  }
  headless_fail(Headless_Failure::None);
}

}  // namespace

// The spine of the game: the start sequence, the frame loop in its fixed
// composition order, the present gate, the screen recovery and shutdown.
#include "core/game_main.h"

#include <string>

#include "core/adventure_reader.h"
#include "core/character_panels.h"
#include "core/debug_overlay.h"
#include "core/doors_and_decors.h"
#include "core/interface_panels.h"
#include "core/message_log.h"
#include "core/mouse_interaction.h"
#include "core/party_movement.h"
#include "core/stairs_and_stamping.h"
#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/package_reader.h"
#include "resources/resource_loader.h"
#include "resources/resource_tables.h"
#include "view/first_person_view.h"

namespace {

constexpr std::uint32_t Present_Gate_Ms = 3;

int Open_Screen() { return scr_open(Screen_Width, Screen_Height, 32, "Grimvault", 0, 75); }

// A failed start: the box, every facility ended, and the exit code.
int Start_Failed(const char* text) {
  msg_box("Error", text, 0);
  Shutdown_Libraries();
  return 1;
}

// The screen was lost: wait (asleep) for the window to come back, then reopen
// the screen and reload the pictures, sounds and fonts. The world is left alone.
void Recover_Screen() {
  mouse_release(1);
  for (;;) {
    sys_process_messages();
    if (scr_active()) break;
    // A close request or a signal must still end a game whose window is gone.
    if (sys_quit_requested()) {
      Quit_Requested = 1;
      return;
    }
    sys_wait_message();
  }
  scr_close();
  Open_Screen();
  scr_flip();
  Load_Game_Resources();
  mouse_release(0);
}

void Draw_Status_Texts() {
  draw_target_screen();
  draw_begin();
  draw_mode(1);
  draw_font(1);
  const Colour red = rgb(255, 0, 0);
  draw_text(5, 5, "Mouse X:" + std::to_string(Mouse_X), red);
  draw_text(5, 15, "Mouse Y:" + std::to_string(Mouse_Y), red);
  draw_text(5, 25, "Mouse B:" + std::to_string(Mouse_Button), red);
  draw_text(585, 5, "FPS:" + std::to_string(Frames_Per_Second()), rgb(255, 220, 0));
  draw_end();
}

// A later test overwrites an earlier one: middle wins over right, right over left.
void Read_Mouse_Button() {
  Mouse_Button = 0;
  if (mouse_button(1)) Mouse_Button = 1;
  if (mouse_button(2)) Mouse_Button = 2;
  if (mouse_button(3)) Mouse_Button = 3;
}

// Presents at most once every 3 ms; the input is polled only with a present.
void Present_Gate() {
  const std::uint32_t now = ticks_ms();
  if (ticks_passed(now, Present_Tick, Present_Gate_Ms)) {
    Present_Tick = now;
    Present_Due = 1;
  }
  if (Present_Due == 1) {
    Present_Due = 0;
    scr_flip();
    mouse_poll();
    kbd_poll();
  }
}

}  // namespace

int Game_Start() {
  Package_Init();
  Create_World_Tables();
  Create_Resource_Tables();

  if (!scr_init()) return Start_Failed("Can't open the sprite system");
  if (!kbd_init() || !mouse_init()) return Start_Failed("Can't open the Input system");
  if (!snd_init()) return Start_Failed("Initializing sound system");
  if (!Open_Screen()) return Start_Failed("Can't open the screen");
  scr_set_frame_rate(80);
  mouse_poll();

  Init_New_Game();
  Init_World();
  Load_Game_Resources();
  Load_Adventure();
  Place_Fixed_Decors();
  return 0;
}

bool Game_Frame() {
  draw_target_screen();
  draw_begin();
  draw_box(0, 0, Screen_Width, Screen_Height, rgb(0, 0, 0));
  draw_end();

  Mouse_X = mouse_x();
  Mouse_Y = mouse_y();
  // The window's close request and SIGINT/SIGTERM end the game as Escape does.
  if (kbd_down(Key_Escape) || sys_quit_requested()) Quit_Requested = 1;
  if (!scr_active()) Recover_Screen();

  Render_Frame();
  Read_Mouse_Button();
  Draw_Status_Texts();
  Draw_Debug();
  Draw_Cursor();
  Move_Party();
  Handle_Mouse();
  Present_Gate();
  return Quit_Requested == 1;
}

void Render_Frame() {
  Draw_Backdrop();
  Door_Sound_Geometry();
  if (Party.Facing == North) Draw_View_North();
  if (Party.Facing == South) Draw_View_South();
  if (Party.Facing == West) Draw_View_West();
  if (Party.Facing == East) Draw_View_East();
  spr_draw_blend(Sprite_At(2), 0, 0, 255);  // the frame around the view
  Draw_Gargoyle_Gauge();
  spr_draw_blend(Sprite_At(3), 0, 365, 255);  // the lower panel
  spr_draw_blend(Sprite_At(4), 0, 0, 255);    // the upper bar
  Draw_Inventory();
  Draw_Move_Pad();
  Draw_Torch();
  Draw_Compass();
  Draw_Player1_Panel();
  Draw_Player2_Panel();
  Draw_Messages();
  Draw_Score();

  Animate_Doors();
  Animate_Decors();
  // Stairs first, so an alcove on the same cell keeps its stamp.
  Stamp_Stairs();
  Stamp_Alcoves();
  Stairs_Transition();
}

void Shutdown_Libraries() {
  snd_shutdown();
  mouse_shutdown();
  kbd_shutdown();
  scr_shutdown();
  font_shutdown();
  file_shutdown();
}

int Main() {
  if (const int failed = Game_Start()) return failed;
  while (!Game_Frame()) {
  }
  Shutdown_Libraries();
  return 0;
}

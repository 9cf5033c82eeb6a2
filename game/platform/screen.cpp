// The display: the back buffer, the full-screen window and its present, the
// frame pacing, the window events and the quit request.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform_internal.h"

namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t Pixels[Screen_Width * Screen_Height];

bool Video_Up = false;
SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;
bool Window_Focused = true;
bool Window_Minimised = false;

volatile std::sig_atomic_t Quit_Signal = 0;
bool Quit_Asked = false;

Clock::duration Present_Interval{0};
Clock::time_point Last_Present{};

void On_Quit_Signal(int) { Quit_Signal = 1; }

struct sigaction Old_Interrupt_Action {}, Old_Terminate_Action {};
bool Signals_Caught = false;

void Install_Signal_Handlers() {
  if (Signals_Caught) return;
  struct sigaction action {};
  action.sa_handler = On_Quit_Signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &Old_Interrupt_Action);
  sigaction(SIGTERM, &action, &Old_Terminate_Action);
  Signals_Caught = true;
}

// After the run, the signals end the process again as they did before.
void Restore_Signal_Handlers() {
  if (!Signals_Caught) return;
  sigaction(SIGINT, &Old_Interrupt_Action, nullptr);
  sigaction(SIGTERM, &Old_Terminate_Action, nullptr);
  Signals_Caught = false;
}

void Destroy_Renderer() {
  if (Texture) SDL_DestroyTexture(Texture);
  if (Renderer) SDL_DestroyRenderer(Renderer);
  Texture = nullptr;
  Renderer = nullptr;
}

// The renderer and its streaming texture, scaled to the window with black bars.
bool Create_Renderer() {
  Renderer = SDL_CreateRenderer(Window, -1, 0);
  if (!Renderer) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
  if (!Renderer) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(Renderer, Screen_Width, Screen_Height);
  Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              Screen_Width, Screen_Height);
  if (!Texture) {
    Destroy_Renderer();
    return false;
  }
  return true;
}

bool Event_Is_For_Window(const SDL_Event& event) {
  return Window && event.window.windowID == SDL_GetWindowID(Window);
}

// Presents never run closer than the interval: sleep for the bulk, finish precisely.
void Pace_Present() {
  if (Present_Interval <= Clock::duration::zero()) return;
  const Clock::time_point due = Last_Present + Present_Interval;
  Clock::time_point now = Clock::now();
  if (now < due) {
    const auto margin = std::chrono::milliseconds(1);
    if (due - now > margin) std::this_thread::sleep_for(due - now - margin);
    while ((now = Clock::now()) < due) {
    }
  }
  Last_Present = now;
}

}  // namespace

std::uint32_t* Back_Buffer() { return Pixels; }

bool Video_Started() { return Video_Up; }

void Handle_Event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Quit_Asked = true;
      break;
    case SDL_WINDOWEVENT:
      if (!Event_Is_For_Window(event)) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: Window_Focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Window_Focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: Window_Minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Window_Minimised = false; break;
        case SDL_WINDOWEVENT_CLOSE: Quit_Asked = true; break;
        default: break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The device took the renderer's textures with it: make them again.
      if (Window) {
        Destroy_Renderer();
        Create_Renderer();
      }
      break;
    case SDL_KEYDOWN:
      Keyboard_Handle_Event(event);
      break;
    default:
      Mouse_Handle_Event(event);
      break;
  }
}

void Pump_Events() {
  if (!Video_Up) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle_Event(event);
}

int scr_init() {
  if (Headless_Fails(Headless_Failure::Sprite_Display)) return 0;
  if (Video_Up) return 1;
  Install_Signal_Handlers();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
  Video_Up = true;
  return 1;
}

int scr_open(int width, int height, int /*bits_per_pixel*/, const char* title, int /*flip_mode*/,
             int /*refresh_rate*/) {
  // The back buffer is fixed; the window scales it to the display.
  if (Headless_Fails(Headless_Failure::Screen)) return 0;
  if (!Video_Up || width != Screen_Width || height != Screen_Height) return 0;
  if (!Window) {
    // Made at the desktop's place and size: without a window manager nobody
    // resizes a full-screen window, and SDL would scale the frame to a screen
    // that the window does not cover.
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(0, &desktop) != 0)
      desktop = {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Screen_Width, Screen_Height};
    Window = SDL_CreateWindow(title ? title : "", desktop.x, desktop.y, desktop.w, desktop.h,
                              SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!Window) return 0;
    Window_Focused = true;
    Window_Minimised = false;
  } else if (title) {
    SDL_SetWindowTitle(Window, title);
  }
  // Headless presents only count, so the dummy window needs no renderer.
  if (!headless_enabled() && !Renderer && !Create_Renderer()) return 0;
  Mouse_Apply_Capture();
  return 1;
}

void scr_close() { Destroy_Renderer(); }

int scr_active() {
  // The dummy window never has the focus; headless, only a scripted loss counts.
  if (headless_enabled()) return Headless_Screen_Lost() ? 0 : 1;
  if (!Window) return 1;
  return Window_Focused && !Window_Minimised ? 1 : 0;
}

void scr_flip() {
  if (headless_enabled()) {
    Headless_Count_Present();
    Pump_Events();
    return;
  }
  Pace_Present();
  if (Renderer && Texture) {
    SDL_UpdateTexture(Texture, nullptr, Pixels, Screen_Width * 4);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
  }
  Pump_Events();
}

void scr_set_frame_rate(int frames_per_second) {
  if (frames_per_second <= 0) {
    Present_Interval = Clock::duration::zero();
    return;
  }
  Present_Interval = std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
      1'000'000'000LL / (static_cast<long long>(frames_per_second) + 1)));
}

void scr_shutdown() {
  Destroy_Renderer();
  if (Window) SDL_DestroyWindow(Window);
  Window = nullptr;
  if (Video_Up) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  Video_Up = false;
  Restore_Signal_Handlers();
  // The next run starts without a pending quit.
  Quit_Asked = false;
  Quit_Signal = 0;
}

void sys_process_messages() { Pump_Events(); }

void sys_wait_message() {
  if (headless_enabled()) {
    // The scripted loss ends when the game waits for the window to come back.
    Headless_Screen_Regained();
    Pump_Events();
    return;
  }
  if (!Video_Up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, 100)) Handle_Event(event);
  Pump_Events();
}

int sys_quit_requested() { return Quit_Asked || Quit_Signal ? 1 : 0; }

// The modal message box, echoed on standard error for runs without a display.
#include <SDL.h>

#include <cstdio>

#include "platform_internal.h"

void msg_box(const char* title, const char* text, int /*flags*/) {
  const char* shown_title = title ? title : "";
  const char* shown_text = text ? text : "";
  std::fprintf(stderr, "%s: %s\n", shown_title, shown_text);
  if (headless_enabled()) {
    Headless_Record_Message_Box(shown_title, shown_text);
    return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, shown_title, shown_text, nullptr);
}

// 2D drawing on the back buffer: the drawing block's text settings, boxes,
// pixels and texts, all clipped to the screen.
#include <algorithm>

#include "platform_internal.h"

namespace {

bool Transparent_Text = false;
int Selected_Font = 0;

}  // namespace

void Fill_Rect(int x, int y, int width, int height, Colour colour) {
  if (width <= 0 || height <= 0) return;
  // 64-bit ends: a huge width or height must not wrap around.
  const long long left = std::max<long long>(x, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, Screen_Width);
  const long long top = std::max<long long>(y, 0);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, Screen_Height);
  if (left >= right || top >= bottom) return;
  std::uint32_t* pixels = Back_Buffer();
  for (long long row = top; row < bottom; ++row)
    std::fill(pixels + row * Screen_Width + left, pixels + row * Screen_Width + right, colour);
}

void draw_target_screen() {}  // the back buffer is the only target

void draw_begin() {
  Transparent_Text = false;
  Selected_Font = 0;
}

void draw_end() {}

void draw_mode(int mode) { Transparent_Text = mode == 1; }

void draw_font(int font) { Selected_Font = font; }

void draw_text(int x, int y, std::string_view text, Colour colour) {
  if (text.empty()) return;
  Headless_Record_Text(x, y, text, colour, Selected_Font);
  Draw_Text_With_Font(Selected_Font, x, y, text, colour & 0x00FFFFFFu, !Transparent_Text);
}

void draw_box(int x, int y, int width, int height, Colour colour) {
  Fill_Rect(x, y, width, height, colour & 0x00FFFFFFu);
}

void draw_plot(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= Screen_Width || y >= Screen_Height) return;
  Back_Buffer()[y * Screen_Width + x] = colour & 0x00FFFFFFu;
}

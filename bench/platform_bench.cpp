// The platform's drawing costs: the blits and the text line that every frame makes.
#include <benchmark/benchmark.h>

#include "../tests/platform/media_fixtures.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr Colour Magenta = rgb(255, 0, 255);

// A picture of mixed colours where hole(x, y) leaves the key colour.
template <typename Hole>
Sprite* Make_Sprite(int width, int height, Hole hole) {
  headless_enable();
  spr_set_key_color(-1, 255, 0, 255);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y * width + x)] = hole(x, y) ? Magenta : rgb(x, y, x ^ y);
  const fixture::Bytes bmp = fixture::Bmp(width, height, 24, pixels);
  return spr_load_mem(bmp.data(), bmp.size());
}

// Draws the picture over and over, then frees it.
void Blit_Loop(benchmark::State& state, Sprite* sprite, void (*draw)(const Sprite*, int, int), int x, int y) {
  for (auto _ : state) {
    draw(sprite, x, y);
    benchmark::ClobberMemory();
  }
  spr_free(sprite);
}

// The interface frame: the whole screen, keyed, with the view's large hole in it.
void BM_Keyed_Full_Screen_With_Hole(benchmark::State& state) {
  Blit_Loop(state, Make_Sprite(640, 480, [](int x, int y) { return x >= 20 && x < 580 && y >= 73 && y < 365; }),
            spr_draw_keyed, 0, 0);
}
BENCHMARK(BM_Keyed_Full_Screen_With_Hole);

// A near wall of the view: keyed, with ragged transparent edges.
void BM_Keyed_256x193(benchmark::State& state) {
  Blit_Loop(state,
            Make_Sprite(256, 193, [](int x, int y) { return x < y / 3 || x > 255 - y / 3 || (x + y) % 17 == 0; }),
            spr_draw_keyed, 100, 100);
}
BENCHMARK(BM_Keyed_256x193);

// The view's backdrop, drawn opaque.
void BM_Opaque_352x220(benchmark::State& state) {
  Blit_Loop(state, Make_Sprite(352, 220, [](int, int) { return false; }), spr_draw, 20, 73);
}
BENCHMARK(BM_Opaque_352x220);

// One line of the debug overlay in the small font, glyphs already cached.
void BM_Text_Line(benchmark::State& state) {
  headless_enable();
  font_load(1, "Small Fonts", 7);
  for (auto _ : state) {
    draw_begin();
    draw_mode(1);
    draw_font(1);
    draw_text(430, 85, "Debug_line01:Going UP... 1020420", rgb(0, 255, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Text_Line);

}  // namespace

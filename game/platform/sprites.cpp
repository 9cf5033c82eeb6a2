// Sprites: pictures made from BMP images in memory, held as our own pixel
// arrays with the opaque runs of every row found once, and blitted onto the
// back buffer opaque, keyed or blended, clipped to the screen.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform_internal.h"

namespace {

// A horizontal stretch of non-key pixels in one row: its start column and its pixel count.
struct Run {
  std::int32_t x;
  std::int32_t length;
};

Colour Default_Key = rgb(255, 0, 255);

std::uint32_t Read_U16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}
std::uint32_t Read_U32(const unsigned char* p) { return Read_U16(p) | Read_U16(p + 2) << 16; }

// The header's sizes checked against the bytes that are really there, so a
// lying header never makes the decoder allocate or read what is not there.
bool Bmp_Sizes_Fit(const unsigned char* data, std::size_t length) {
  // 26 bytes reach the bit count of the 12-byte core header at offset 24; 40-byte and longer
  // headers need the 54 bytes checked below.
  if (length < 26 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t pixel_offset = Read_U32(data + 10);
  const std::uint32_t info_size = Read_U32(data + 14);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0;
  // The 12-byte header holds 16-bit width and height at 18 and 20; longer headers hold signed
  // 32-bit ones at 18 and 22, the bit count at 28 and the compression at 30.
  if (info_size == 12) {
    width = Read_U16(data + 18);
    height = Read_U16(data + 20);
    bits = Read_U16(data + 24);
  } else {
    if (info_size < 40 || length < 14 + 40) return false;
    width = static_cast<std::int32_t>(Read_U32(data + 18));
    height = static_cast<std::int32_t>(Read_U32(data + 22));
    bits = Read_U16(data + 28);
    compression = Read_U32(data + 30);
  }
  // A negative height marks rows stored top-down; only its size matters here.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || pixel_offset >= length) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const std::uint64_t available = length - pixel_offset;
  // Compression 1 and 2 are the 8-bit and 4-bit run-length modes.
  if (compression == 1 || compression == 2) {
    // Run-length data can describe a large picture in few bytes; bound it.
    return width * height <= 4096LL * 4096LL;
  }
  // Each row is padded to a multiple of 4 bytes: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes per row, and all rows must fit after the pixel offset.
  const std::uint64_t row = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
  return row * static_cast<std::uint64_t>(height) <= available;
}

}  // namespace

// A picture in 0x00RRGGBB pixels, row after row without padding, with its key colour and the
// opaque runs found for that key.
struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  Colour key = 0;
  std::vector<Run> runs;               // the opaque runs, row after row
  std::vector<std::uint32_t> row_runs;  // row r's runs are [row_runs[r], row_runs[r + 1])
};

namespace {

// Splits each row into runs of non-key pixels: with key K, the row K A A K B gives runs {1, 2} and
// {4, 1}. Each row's end index goes into row_runs[y + 1] while row_runs[0] stays 0, so a row
// without runs has equal bounds.
void Find_Runs(Sprite& sprite) {
  sprite.runs.clear();
  sprite.row_runs.assign(static_cast<std::size_t>(sprite.height) + 1, 0);
  for (int y = 0; y < sprite.height; ++y) {
    const std::uint32_t* row = sprite.pixels.data() + static_cast<std::size_t>(y) * sprite.width;
    int x = 0;
    while (x < sprite.width) {
      while (x < sprite.width && row[x] == sprite.key) ++x;
      const int start = x;
      while (x < sprite.width && row[x] != sprite.key) ++x;
      if (x > start) sprite.runs.push_back({start, x - start});
    }
    sprite.row_runs[static_cast<std::size_t>(y) + 1] = static_cast<std::uint32_t>(sprite.runs.size());
  }
}

// The part of a w x h picture at x, y that lies on the screen.
struct Clip {
  int left, top, right, bottom;  // in picture coordinates, right and bottom exclusive
};

// Example: a 10-wide sprite at x = -3 keeps columns 3 to 10, and at x = Screen_Width - 4 it keeps
// 0 to 4. False when nothing remains, as when the sprite lies wholly off one side.
bool Clip_To_Screen(const Sprite& sprite, int x, int y, Clip& clip) {
  clip.left = std::max(0, -x);
  clip.top = std::max(0, -y);
  clip.right = std::min(sprite.width, Screen_Width - x);
  clip.bottom = std::min(sprite.height, Screen_Height - y);
  return clip.left < clip.right && clip.top < clip.bottom;
}

// Mixes each of the three low bytes as s * i / 255 + d * (255 - i) / 255: s = 200, d = 100, i =
// 128 gives 100 + 49 = 149. The two terms never sum above 255, so no byte spills into the next,
// and the top byte comes out 0.
std::uint32_t Blend(std::uint32_t src, std::uint32_t dst, std::uint32_t intensity) {
  const std::uint32_t rest = 255 - intensity;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t s = (src >> shift) & 255;
    const std::uint32_t d = (dst >> shift) & 255;
    out |= (s * intensity / 255 + d * rest / 255) << shift;
  }
  return out;
}

// Visits the on-screen part of every opaque run: (destination, source, count).
template <typename Copy>
void For_Each_Run(const Sprite& sprite, int x, int y, Copy copy) {
  Clip clip{};
  if (!Clip_To_Screen(sprite, x, y, clip)) return;
  std::uint32_t* screen = Back_Buffer();
  for (int row = clip.top; row < clip.bottom; ++row) {
    const std::uint32_t* src = sprite.pixels.data() + static_cast<std::size_t>(row) * sprite.width;
    // The row pointer starts at the sprite's x, so adding a picture column lands on screen column
    // x plus that column; each run is then cut to the clip's columns.
    std::uint32_t* dst = screen + static_cast<std::size_t>(y + row) * Screen_Width + x;
    const Run* run = sprite.runs.data() + sprite.row_runs[static_cast<std::size_t>(row)];
    const Run* end = sprite.runs.data() + sprite.row_runs[static_cast<std::size_t>(row) + 1];
    for (; run != end; ++run) {
      const int from = std::max(run->x, clip.left);
      const int to = std::min(run->x + run->length, clip.right);
      if (from < to) copy(dst + from, src + from, to - from);
    }
  }
}

void Copy_Run(std::uint32_t* dst, const std::uint32_t* src, int count) {
  std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
}

}  // namespace

void spr_set_key_color(int sprite, int red, int green, int blue) {
  // Only the default for sprites made afterwards is settable; the game sets nothing else.
  if (sprite == -1) Default_Key = rgb(red, green, blue);
}

Sprite* spr_load_mem(const void* data, std::size_t length) {
  if (!data || length > static_cast<std::size_t>(INT_MAX)) return nullptr;
  if (!Bmp_Sizes_Fit(static_cast<const unsigned char*>(data), length)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
  if (!stream) return nullptr;
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (!loaded) return nullptr;
  // RGB888 keeps each pixel in 32 bits with an unused top byte; masking it off below lets pixels
  // compare with the key and come back from spr_pixel as plain 24-bit colours.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!converted) return nullptr;

  auto* sprite = new Sprite;
  sprite->width = converted->w;
  sprite->height = converted->h;
  // The key in force at load stays with this sprite, and its runs are found for that key.
  sprite->key = Default_Key;
  sprite->pixels.resize(static_cast<std::size_t>(converted->w) * converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    // Rows are read by the surface pitch, which may be wider than width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(
                                                                  converted->pixels) +
                                                              static_cast<std::size_t>(y) *
                                                                  static_cast<std::size_t>(converted->pitch));
    std::uint32_t* out = sprite->pixels.data() + static_cast<std::size_t>(y) * converted->w;
    for (int x = 0; x < converted->w; ++x) out[x] = row[x] & 0x00FFFFFFu;
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  Find_Runs(*sprite);
  return sprite;
}

void spr_free(Sprite* sprite) { delete sprite; }

void spr_draw(const Sprite* sprite, int x, int y) {
  if (!sprite) return;
  // The draw is recorded before clipping, so draws that land off screen are recorded too.
  Headless_Record_Draw(sprite, x, y, 0);
  Clip clip{};
  if (!Clip_To_Screen(*sprite, x, y, clip)) return;
  // Copies every pixel of the clipped rectangle, key colour included.
  const std::size_t bytes = static_cast<std::size_t>(clip.right - clip.left) * sizeof(std::uint32_t);
  for (int row = clip.top; row < clip.bottom; ++row) {
    std::memcpy(Back_Buffer() + static_cast<std::size_t>(y + row) * Screen_Width + x + clip.left,
                sprite->pixels.data() + static_cast<std::size_t>(row) * sprite->width + clip.left,
                bytes);
  }
}

void spr_draw_keyed(const Sprite* sprite, int x, int y) {
  if (!sprite) return;
  Headless_Record_Draw(sprite, x, y, 1);
  For_Each_Run(*sprite, x, y, Copy_Run);
}

void spr_draw_blend(const Sprite* sprite, int x, int y, int intensity) {
  if (!sprite) return;
  Headless_Record_Draw(sprite, x, y, 2);
  // Full intensity is a keyed copy and zero or less draws nothing, so Blend only runs for 1 to
  // 254.
  if (intensity >= 255) {
    For_Each_Run(*sprite, x, y, Copy_Run);
    return;
  }
  if (intensity <= 0) return;
  const auto level = static_cast<std::uint32_t>(intensity);
  For_Each_Run(*sprite, x, y, [level](std::uint32_t* dst, const std::uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) dst[i] = Blend(src[i], dst[i], level);
  });
}

int spr_width(const Sprite* sprite) { return sprite ? sprite->width : 0; }
int spr_height(const Sprite* sprite) { return sprite ? sprite->height : 0; }

std::int64_t spr_pixel(const Sprite* sprite, int x, int y) {
  // The return type is wider than a pixel so that -1 stays apart from every colour.
  if (!sprite || x < 0 || y < 0 || x >= sprite->width || y >= sprite->height) return -1;
  return sprite->pixels[static_cast<std::size_t>(y) * sprite->width + x];
}

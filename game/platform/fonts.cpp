// Fonts: faces found by name through fontconfig, opened with SDL_ttf at 96 dpi,
// and their glyphs rasterised once to alpha masks that text drawing blends in
// its colour, so a frame's texts need no rasterising once their glyphs are cached.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform_internal.h"

// Fontconfig loses a few bytes while it parses its own configuration; leak
// checks of every program that draws text would report them.
#if defined(__SANITIZE_ADDRESS__)
#define GRVK_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRVK_LEAK_CHECKED 1
#endif
#endif
#ifdef GRVK_LEAK_CHECKED
// LeakSanitizer calls this hook for its default suppressions. The rule hides leaks whose stack
// passes through libfontconfig, and the hook exists only in sanitizer builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

// Faces open at 96 dpi on both axes, so n points are n*96/72 pixels per em: 8 points give about
// 10.7.
constexpr unsigned Font_Dpi = 96;
// The default face reads like a system UI font: lines about 13 pixels high.
constexpr const char* Default_Face_Name = "DejaVu Sans";
constexpr int Default_Face_Points = 8;

// ready is set once rasterising has been tried, even if it failed, so a missing glyph is not
// retried every frame. alpha holds width*height coverage bytes, row by row.
struct Glyph {
  bool ready = false;
  int offset_x = 0;  // where the mask starts, from the pen position
  int advance = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// Codes 0..127 sit in a fixed array and all others in a map filled on demand. The destructor
// closes the SDL_ttf font, so each Face is owned by a single unique_ptr.
struct Face {
  TTF_Font* ttf = nullptr;
  int height = 0;
  std::array<Glyph, 128> ascii{};
  std::unordered_map<std::uint32_t, Glyph> others;

  ~Face() {
    if (ttf) TTF_CloseFont(ttf);
  }
};

bool Ttf_Up = false;
std::map<int, std::unique_ptr<Face>> Numbered_Fonts;
std::unique_ptr<Face> Default_Face;
bool Default_Face_Tried = false;

// Ttf_Up turns true only on success, so a failed TTF_Init is tried again on the next call.
bool Start_Ttf() {
  if (!Ttf_Up) Ttf_Up = TTF_Init() == 0;
  return Ttf_Up;
}

// The file of the face that fontconfig matches best for the name and weight.
bool Find_Face_File(const char* name, bool bold, std::string& file, int& index, bool& is_bold) {
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  if (name && *name)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* path = nullptr;
  // The matched file may be a regular face even when bold was asked for. is_bold reports whether
  // its weight reached demibold.
  bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
  if (found) {
    file = reinterpret_cast<const char*>(path);
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    is_bold = weight >= FC_WEIGHT_DEMIBOLD;
  }
  FcPatternDestroy(match);
  return found;
}

std::unique_ptr<Face> Open_Face(const char* name, int points, bool bold) {
  if (points <= 0 || !Start_Ttf()) return nullptr;
  std::string file;
  int index = 0;
  bool file_is_bold = false;
  if (!Find_Face_File(name, bold, file, index, file_is_bold)) return nullptr;
  TTF_Font* ttf = TTF_OpenFontIndexDPI(file.c_str(), points, index, Font_Dpi, Font_Dpi);
  if (!ttf) return nullptr;
  // A family without a bold face gets its strokes thickened instead.
  if (bold && !file_is_bold) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
  auto face = std::make_unique<Face>();
  face->ttf = ttf;
  face->height = TTF_FontHeight(ttf);
  return face;
}

// Numbers 0 and below, and numbers never loaded, fall back to the default face. Its open is tried
// once, so after a failure this returns null until font_shutdown clears the flag.
Face* Face_For(int font) {
  if (font > 0) {
    const auto it = Numbered_Fonts.find(font);
    if (it != Numbered_Fonts.end()) return it->second.get();
  }
  if (!Default_Face && !Default_Face_Tried) {
    Default_Face_Tried = true;
    Default_Face = Open_Face(Default_Face_Name, Default_Face_Points, false);
  }
  return Default_Face.get();
}

void Rasterise(Face& face, std::uint32_t code, Glyph& glyph) {
  glyph.ready = true;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.ttf, code, &min_x, &max_x, &min_y, &max_y, &advance) != 0) return;
  glyph.advance = advance;
  // Only a negative left bearing shifts the mask left of the pen; a positive one gives offset 0.
  glyph.offset_x = std::min(min_x, 0);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.ttf, code, SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // ARGB8888 puts the coverage in the top byte of each pixel, which the copy below shifts down.
  // Rows are read through pitch because it can exceed width*4.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return;
  glyph.width = argb->w;
  glyph.height = argb->h;
  glyph.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const unsigned char*>(argb->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->pitch));
    for (int x = 0; x < argb->w; ++x)
      glyph.alpha[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

const Glyph& Glyph_For(Face& face, std::uint32_t code) {
  // A code above 127 inserts an empty glyph into others on first lookup. unordered_map keeps
  // element references valid as it grows, so a caller may hold the returned glyph during later
  // lookups.
  Glyph& glyph = code < face.ascii.size() ? face.ascii[code] : face.others[code];
  if (!glyph.ready) Rasterise(face, code, glyph);
  return glyph;
}

// Next code point of UTF-8 text; a malformed sequence reads as U+FFFD.
std::uint32_t Next_Code_Point(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  std::uint32_t code = 0;
  // Lead bytes C2..DF, E0..EF and F0..F4 start 2-, 3- and 4-byte sequences. For CE B1 the code is
  // (0x0E << 6) | 0x31 = 0x3B1.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07u;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
  }
  const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms fail the minimum for their length: E0 80 80 decodes to 0, below 0x800, and
  // reads as U+FFFD. Surrogates and codes past U+10FFFF read the same way.
  if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
  return code;
}

int Text_Width(Face& face, std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) width += Glyph_For(face, Next_Code_Point(text, i)).advance;
  return width;
}

void Blend_Glyph(const Glyph& glyph, int x, int y, Colour colour) {
  // The mask is trimmed to the screen's columns and rows, so a glyph partly off any edge draws
  // only its visible part.
  const int left = std::max(0, -x), right = std::min(glyph.width, Screen_Width - x);
  const int top = std::max(0, -y), bottom = std::min(glyph.height, Screen_Height - y);
  const std::uint32_t r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* mask = glyph.alpha.data() + static_cast<std::size_t>(row) * glyph.width;
    std::uint32_t* dst = Back_Buffer() + (y + row) * Screen_Width + x;
    for (int col = left; col < right; ++col) {
      const std::uint32_t a = mask[col];
      if (a == 0) continue;
      if (a == 255) {
        dst[col] = colour;
        continue;
      }
      // Each channel is (source*a + dest*(255-a))/255. For example, red 255 over 0 at a 128 gives
      // 32640/255 = 128.
      const std::uint32_t d = dst[col], rest = 255 - a;
      dst[col] = ((r * a + ((d >> 16) & 255) * rest) / 255) << 16 |
                 ((g * a + ((d >> 8) & 255) * rest) / 255) << 8 | ((b * a + (d & 255) * rest) / 255);
    }
  }
}

}  // namespace

void Draw_Text_With_Font(int font, int x, int y, std::string_view text, Colour colour,
                         bool filled_background) {
  if (text.empty()) return;
  Face* face = Face_For(font);
  if (!face) return;
  // The background box is black, as wide as the text's summed advances and one face height tall.
  // It is drawn before the glyphs so they blend onto it.
  if (filled_background) Fill_Rect(x, y, Text_Width(*face, text), face->height, 0);
  int pen = x;
  for (std::size_t i = 0; i < text.size();) {
    const Glyph& glyph = Glyph_For(*face, Next_Code_Point(text, i));
    Blend_Glyph(glyph, pen + glyph.offset_x, y, colour);
    pen += glyph.advance;
  }
}

int font_load(int number, const char* face, int points) {
  return font_load_ex(number, face, points, 0);
}

// A face that fails to open leaves any font already under that number in place; a successful one
// replaces it.
int font_load_ex(int number, const char* face, int points, int flags) {
  std::unique_ptr<Face> opened = Open_Face(face, points, (flags & Font_Bold) != 0);
  if (!opened) return 0;
  Numbered_Fonts[number] = std::move(opened);
  return 1;
}

int font_handle(int number) { return Numbered_Fonts.count(number) ? 1 : 0; }

// Faces are released before TTF_Quit because their destructors call TTF_CloseFont. Clearing
// Default_Face_Tried lets the default face open again after a restart.
void font_shutdown() {
  Numbered_Fonts.clear();
  Default_Face.reset();
  Default_Face_Tried = false;
  if (Ttf_Up) TTF_Quit();
  Ttf_Up = false;
}

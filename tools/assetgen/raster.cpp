// Colours, noise and hard-edged shapes for the generator.
#include "raster.h"

#include <algorithm>
#include <cmath>

// Packs the rounded components as 0x00RRGGBB with the top byte always zero; each is clamped after
// rounding, so 300.4 gives 255, -3 gives 0 and 127.5 gives 128, as lround rounds halves away from
// zero.
std::uint32_t Colour(double r, double g, double b) {
  const auto c = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
  };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

int Red_Of(std::uint32_t c) { return static_cast<int>((c >> 16) & 255); }
int Green_Of(std::uint32_t c) { return static_cast<int>((c >> 8) & 255); }
int Blue_Of(std::uint32_t c) { return static_cast<int>(c & 255); }

// Overflow saturates through Colour: a component of 200 scaled by 1.5 becomes 300 and is stored as
// 255.
std::uint32_t Scale(std::uint32_t c, double factor) {
  return Colour(Red_Of(c) * factor, Green_Of(c) * factor, Blue_Of(c) * factor);
}

// Straight interpolation per component; a t outside 0..1 extrapolates and is then clamped by
// Colour.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
  return Colour(Red_Of(a) + (Red_Of(b) - Red_Of(a)) * t, Green_Of(a) + (Green_Of(b) - Green_Of(a)) * t,
                Blue_Of(a) + (Blue_Of(b) - Blue_Of(a)) * t);
}

// XORs the coordinates, each multiplied by its own odd constant, with the offset seed, then
// alternates shifts and multiplies so every input bit reaches the low 32 bits that are kept;
// negative coordinates wrap through the unsigned cast and still hash distinctly.
std::uint32_t Hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
                    (static_cast<std::uint64_t>(seed) + 0x165667B19E3779F9ull);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h);
}

// Dividing by 2^32 - 1 makes both 0 and 1 reachable, so the result lies in the closed range 0..1.
double Hash_Unit(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  return Hash(x, y, seed) / 4294967295.0;
}

// Value noise: hashes the four lattice corners of the unit cell holding x, y and blends them;
// floor rather than truncation puts x = -0.3 in cell -1 with fraction 0.7, so negative coordinates
// stay continuous.
double Noise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  // Weights t * t * (3 - 2 * t) have zero slope at 0 and 1, so neighbouring cells meet without a
  // crease; t = 0.25 gives 0.15625.
  const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = Hash_Unit(ix, iy, seed);
  const double b = Hash_Unit(ix + 1, iy, seed);
  const double c = Hash_Unit(ix, iy + 1, seed);
  const double d = Hash_Unit(ix + 1, iy + 1, seed);
  // Interpolates along x on the lower edge (a, b) and upper edge (c, d), then along y between the
  // two; a convex blend, so the result stays within 0..1.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// The total of the weights is the divisor, so at least one octave is needed; three octaves give a
// total of 1.75.
double Fractal_Noise(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0;
  double weight = 1;
  double total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Offsetting the seed by 101 per octave gives each octave its own lattice values.
    sum += Noise(x, y, seed + static_cast<std::uint32_t>(o) * 101u) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    weight *= 0.5;
  }
  return sum / total;
}

// Hands every pixel straight to Set, without the Inside test that the shader overload makes; a
// zero or negative size draws nothing.
void Fill_Rect(Image& image, int x, int y, int width, int height, std::uint32_t colour) {
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i) image.Set(i, j, colour);
}

// The shader is only asked about pixels inside the picture.
void Fill_Rect(Image& image, int x, int y, int width, int height, const Shader& shader) {
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i)
      if (image.Inside(i, j)) image.Set(i, j, shader(i, j));
}

void Fill_Polygon(Image& image, const std::vector<Point>& corners, std::uint32_t colour) {
  Fill_Polygon(image, corners, [colour](int, int) { return colour; });
}

// Scanline fill by the even-odd rule: each pixel row is sampled at its centre, every edge crossing
// that height is collected, and the sorted crossings are filled pairwise.
void Fill_Polygon(Image& image, const std::vector<Point>& corners, const Shader& shader) {
  // Fewer than three corners enclose no area.
  if (corners.size() < 3) return;
  double top = corners[0].Y;
  double bottom = corners[0].Y;
  for (const auto& p : corners) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  const int first = std::max(0, static_cast<int>(std::floor(top)));
  // Rows are clipped to the picture, so corners off the picture cost nothing.
  const int last = std::min(image.Height - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<double> crossings;
  for (int row = first; row <= last; ++row) {
    const double cy = row + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // The half-open test skips horizontal edges, which avoids dividing by zero, and counts a
      // vertex lying exactly on the row once when the outline passes through it but zero or two
      // times at a peak or valley, so the pairs stay matched.
      if ((a.Y <= cy && b.Y > cy) || (b.Y <= cy && a.Y > cy))
        crossings.push_back(a.X + (cy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel i is in when its centre i + 0.5 lies in [left, right).
      const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
      // With crossings 2.3 and 5.5, from = ceil(1.8) = 2 and to = ceil(5.0) - 1 = 4: centres 2.5,
      // 3.5 and 4.5 are filled, and 5.5 is not.
      const int to = std::min(image.Width - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
      for (int col = from; col <= to; ++col) image.Set(col, row, shader(col, row));
    }
  }
}

void Fill_Ellipse(Image& image, double cx, double cy, double rx, double ry, std::uint32_t colour) {
  Fill_Ellipse(image, cx, cy, rx, ry, [colour](int, int) { return colour; });
}

// Tests each pixel centre in the clipped bounding box against the unit circle after scaling; a
// zero or negative radius draws nothing, which also avoids dividing by zero.
void Fill_Ellipse(Image& image, double cx, double cy, double rx, double ry, const Shader& shader) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
  const int y1 = std::min(image.Height - 1, static_cast<int>(std::ceil(cy + ry)));
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
  const int x1 = std::min(image.Width - 1, static_cast<int>(std::ceil(cx + rx)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // With cx = 10 and rx = 4, pixel 13 has dx = 0.875 and is in, while pixel 14 has dx = 1.125
      // and is out.
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) image.Set(x, y, shader(x, y));
    }
}

void Draw_Line(Image& image, Point from, Point to, double width, std::uint32_t colour) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double length = std::hypot(dx, dy);
  // A zero-length stroke has no direction, so it becomes a square at least one pixel wide; from
  // (10, 10) with width 3 it fills x and y 9..11.
  if (length == 0) {
    Fill_Rect(image, static_cast<int>(from.X - width / 2 + 0.5), static_cast<int>(from.Y - width / 2 + 0.5),
              std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(width)), colour);
    return;
  }
  // Half a width across and along, so short strokes keep their ends.
  const double nx = -dy / length * width / 2;
  // With from (0, 0), to (10, 0) and width 2, n = (0, 1) and e = (1, 0), giving the corners (-1,
  // 1), (11, 1), (11, -1) and (-1, -1).
  const double ny = dx / length * width / 2;
  const double ex = dx / length * width / 2;
  const double ey = dy / length * width / 2;
  Fill_Polygon(image,
               {{from.X + nx - ex, from.Y + ny - ey},
                {to.X + nx + ex, to.Y + ny + ey},
                {to.X - nx + ex, to.Y - ny + ey},
                {from.X - nx - ex, from.Y - ny - ey}},
               colour);
}

// Four one-pixel strips; each corner pixel is drawn twice.
void Draw_Frame(Image& image, int x, int y, int width, int height, std::uint32_t colour) {
  Fill_Rect(image, x, y, width, 1, colour);
  Fill_Rect(image, x, y + height - 1, width, 1, colour);
  Fill_Rect(image, x, y, 1, height, colour);
  Fill_Rect(image, x + width - 1, y, 1, height, colour);
}

void Bevel(Image& image, int x, int y, int width, int height, int edge, std::uint32_t base,
           bool sunken) {
  // Light is base taken 45% toward a warm white, and dark is base at 45% strength; sunken swaps
  // which of them goes on the top and left.
  const std::uint32_t light = Mix(base, 0xFFF4DC, 0.45);
  const std::uint32_t dark = Scale(base, 0.45);
  const std::uint32_t upper = sunken ? dark : light;
  const std::uint32_t lower = sunken ? light : dark;
  for (int e = 0; e < edge; ++e) {
    // Outer rings are the strongest.
    const double fade = 1.0 - 0.35 * e / std::max(1, edge);
    const std::uint32_t up = Mix(base, upper, fade);
    const std::uint32_t down = Mix(base, lower, fade);
    Fill_Rect(image, x + e, y + e, width - 2 * e, 1, up);
    Fill_Rect(image, x + e, y + e, 1, height - 2 * e, up);
    // Bottom and right go on after top and left, so the top-right and bottom-left corner pixels of
    // each ring take the lower colour.
    Fill_Rect(image, x + e, y + height - 1 - e, width - 2 * e, 1, down);
    Fill_Rect(image, x + width - 1 - e, y + e, 1, height - 2 * e, down);
  }
}

void Rivet(Image& image, int cx, int cy, int radius, std::uint32_t base) {
  const double r = radius;
  // Centring on cx + 0.5 puts the disc on pixel cx; the dark disc 0.6 wider is drawn first and
  // shows only as a rim around the lit disc.
  Fill_Ellipse(image, cx + 0.5, cy + 0.5, r + 0.6, r + 0.6, Scale(base, 0.35));
  Fill_Ellipse(image, cx + 0.5, cy + 0.5, r, r, [&](int x, int y) {
    const double dx = (x + 0.5 - cx - 0.5) / r;
    const double dy = (y + 0.5 - cy - 0.5) / r;
    // The surface darkens toward the bottom right and toward the edge: the centre gives 0.75, a
    // scale of 1.0; (0.7, 0.7) gives about 0.004, a scale of about 0.55; and near (-0.4, -0.4) the
    // value passes 0.95, where the highlight colour appears.
    const double light = 0.75 - 0.55 * (dx + dy) / 1.4 - 0.2 * (dx * dx + dy * dy);
    return light > 0.95 ? Mix(base, 0xFFFFF0, 0.7) : Scale(base, 0.55 + light * 0.6);
  });
}

// Source pixels holding the key colour are skipped, so they act as transparency; there is no
// clipping here beyond what Set does.
void Blit(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.Height; ++j)
    for (int i = 0; i < src.Width; ++i) {
      const std::uint32_t c = src.Get(i, j);
      if (c != Key_Colour) dst.Set(x + i, y + j, c);
    }
}

Image Resized(const Image& src, int width, int height) {
  Image out(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      // Integer division floors, so a width of 4 resized to 6 reads columns 0, 0, 1, 2, 2, 3.
      const int sx = std::min(src.Width - 1, i * src.Width / width);
      const int sy = std::min(src.Height - 1, j * src.Height / height);
      out.Pixels[static_cast<std::size_t>(j) * width + i] = src.Get(sx, sy);
    }
  return out;
}

Image Mirrored(const Image& src) {
  Image out(src.Width, src.Height);
  for (int j = 0; j < src.Height; ++j)
    for (int i = 0; i < src.Width; ++i)
      out.Pixels[static_cast<std::size_t>(j) * src.Width + i] = src.Get(src.Width - 1 - i, j);
  return out;
}

// Running bond: odd rows shift by half a block; lx and ly are the pixel's place inside its block,
// and a zero in either marks the one-pixel mortar joint. With blocks 16 by 8, x = 5 and y = 10
// give row 1, shift 8, col 0, lx 13 and ly 2.
std::uint32_t Stone_Colour(const Stone_Style& s, int x, int y) {
  const int row = static_cast<int>(std::floor(static_cast<double>(y) / s.Block_Height));
  const int shift = (row & 1) ? s.Block_Width / 2 : 0;
  const int col = static_cast<int>(std::floor(static_cast<double>(x + shift) / s.Block_Width));
  const int lx = x + shift - col * s.Block_Width;
  const int ly = y - row * s.Block_Height;
  if (lx == 0 || ly == 0) return s.Mortar;
  // The tint hashes the block index, so every pixel of a block shares it; the grain and the 4%
  // dark specks vary per pixel.
  const double tint = (Hash_Unit(col, row, s.Seed) - 0.5) * s.Tint;
  const double grain = (Fractal_Noise(x * 0.35, y * 0.35, s.Seed + 7, 3) - 0.5) * s.Grain;
  const double speck = Hash_Unit(x, y, s.Seed + 13) < 0.04 ? -0.12 : 0.0;
  double shade = 1.0 + tint + grain + speck;
  // Each block is lit from the top left: a bright first row and column, a dark last.
  if (ly == 1 || lx == 1) shade += 0.18;
  // When a pixel is both first in one direction and last in the other, both adjustments apply, for
  // a net -0.04.
  if (ly == s.Block_Height - 1 || lx == s.Block_Width - 1) shade -= 0.22;
  return Scale(s.Stone, shade);
}

void Fill_Stone(Image& image, int x, int y, int width, int height, const Stone_Style& style) {
  // Picture coordinates go to Stone_Colour unchanged, so the pattern is anchored to the picture
  // and not to the rectangle's corner.
  Fill_Rect(image, x, y, width, height, [&](int px, int py) { return Stone_Colour(style, px, py); });
}

void Outline_Edges(Image& image, std::uint32_t colour) {
  // Reading from the copy keeps each test independent of pixels already recoloured in this pass.
  const Image before = image;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      if (before.Get(x, y) == Key_Colour) continue;
      // Only the four direct neighbours count; the border tests come first in the ||, so
      // neighbours are read only for interior pixels.
      const bool edge = x == 0 || y == 0 || x == image.Width - 1 || y == image.Height - 1 ||
                        before.Get(x - 1, y) == Key_Colour || before.Get(x + 1, y) == Key_Colour ||
                        before.Get(x, y - 1) == Key_Colour || before.Get(x, y + 1) == Key_Colour;
      if (edge) image.Set(x, y, colour);
    }
}

void Shaded_Ellipse(Image& image, double cx, double cy, double rx, double ry, std::uint32_t base,
                    std::uint32_t seed, double grain) {
  Fill_Ellipse(image, cx, cy, rx, ry, [=](int x, int y) {
    const double nx = (x + 0.5 - cx) / rx;
    const double ny = (y + 0.5 - cy) / ry;
    // Treats the ellipse as a hemisphere: the normalised offset gives the normal's x and y, and nz
    // completes it to unit length, clamped to zero at the rim.
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    // Light from the top left and a little from the front.
    const double light = std::max(0.0, -0.55 * nx - 0.6 * ny + 0.58 * nz);
    // At the centre, light = 0.58, so shade = 0.885 before grain; the grain noise is sampled at
    // half the pixel scale.
    const double shade = 0.45 + 0.75 * light + (Noise(x * 0.5, y * 0.5, seed) - 0.5) * grain;
    return Scale(base, shade);
  });
}

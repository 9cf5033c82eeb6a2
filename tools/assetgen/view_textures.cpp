// Procedural surfaces of the view pictures.
#include "view_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "interleaved.h"

namespace viewart {

namespace {

// Rounds toward negative infinity, unlike a plain int cast: -0.5 gives -1.
int Floor_Int(double v) { return static_cast<int>(std::floor(v)); }

struct Voronoi {
  // The distances to the nearest and second-nearest feature points. F2 - F1 is small near a border
  // between cells.
  double F1 = 1e9, F2 = 1e9;
  int Column = 0, Row = 0;  // the nearest feature's cell (column wrapped)
  double Dx = 0, Dy = 0;    // from the nearest feature to the point
};

// Cellular pattern on a jittered grid, periodic in x over `period` columns.
Voronoi Cells(double x, double y, std::uint32_t seed, int period) {
  // Searches the 3 x 3 block of grid cells around the point. Each cell holds one feature point,
  // jittered within 0.15..0.85 of the cell.
  Voronoi v;
  const int gx = Floor_Int(x), gy = Floor_Int(y);
  for (int j = gy - 1; j <= gy + 1; ++j)
    for (int i = gx - 1; i <= gx + 1; ++i) {
      // Wrapping the column before hashing makes column period share column 0's jitter, so the
      // pattern repeats across x.
      const int col = period > 0 ? Wrap(i, period) : i;
      const double fx = i + 0.15 + 0.7 * Hash01(col, j, seed);
      const double fy = j + 0.15 + 0.7 * Hash01(col, j, seed + 1);
      const double dx = x - fx, dy = y - fy;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Keeps the nearest and the second nearest in a single pass.
      if (d < v.F1) {
        v.F2 = v.F1;
        v.F1 = d;
        v.Column = col, v.Row = j, v.Dx = dx, v.Dy = dy;
      } else if (d < v.F2) {
        v.F2 = d;
      }
    }
  return v;
}

// Light and shadow on the edges of a block: x, y are the distances (cells)
// to the left, top, right and bottom edges.
double Bevel(double left, double top, double right, double bottom, double width) {
  // Top and left edges brighten and bottom and right edges darken, each ramping linearly to no
  // change at width. A top distance of half the width multiplies by 1.14.
  double k = 1.0;
  if (top < width) k *= 1.0 + 0.28 * (1 - top / width);
  if (left < width) k *= 1.0 + 0.12 * (1 - left / width);
  if (bottom < width) k *= 1.0 - 0.38 * (1 - bottom / width);
  if (right < width) k *= 1.0 - 0.22 * (1 - right / width);
  return k;
}

Colour Castle_Ashlar(const Set_Style& st, int variant, double u, double h) {
  constexpr double Course = 0.125;
  // Courses are 1/8 cell high, and the course index is clamped to 0..5.
  const int j = std::clamp(Floor_Int(h / Course), 0, 5);
  const double by = h / Course - j;
  // Odd courses shift by a sixth of a cell, half a block, so the joints alternate from course to
  // course.
  const double offset = (j % 2) ? 1.0 / 6 : 0.0;
  // x counts blocks, three to a cell. id wraps it, so every cell repeats the same three blocks.
  const double x = (u - offset) * 3;
  const int i = Floor_Int(x);
  const double bx = x - i;
  const int id = Wrap(i, 3);
  // On odd courses block 2 starts at u = 5/6 and runs on into the next cell.
  const bool crosses_edge = (j % 2 == 1 && id == 2);

  // The distances to the block's edges, in cells: blocks are 1/3 wide and Course high.
  const double left = bx / 3, right = (1 - bx) / 3, top = by * Course, bottom = (1 - by) * Course;
  const double chip = Fbm(u * 40, h * 40, st.Seed + 7, 2, 40);
  // Joints widen where the chip noise passes 0.62, which gives ragged edges.
  const double joint = 0.0045 + 0.012 * std::max(0.0, chip - 0.62);
  const double edge = std::min(std::min(left, right), std::min(top, bottom));
  const double fine = Noise(u * 150, h * 150, st.Seed + 11, 150);
  if (edge < joint) return st.Mortar * (0.8 + 0.3 * fine);

  // The second plain wall: the same stones, two or three of them older.
  std::uint32_t block_seed = st.Seed;
  bool worn = false;
  // In variant 2 about a fifth of the blocks are worn. A block that crosses the cell edge is never
  // worn.
  if (variant == 2 && !crosses_edge && Hash01(id, j, st.Seed + 98) < 0.2) {
    block_seed += 500;
    worn = true;
  }
  // Tone and hue depend only on the block's id and course, so a block is one colour apart from its
  // grain.
  const double tone = 0.8 + 0.3 * Hash01(id, j, block_seed);
  const double hue = Hash01(id, j, block_seed + 1) - 0.5;
  Colour c{0.56 + 0.05 * hue, 0.57, 0.60 - 0.05 * hue};
  c = c * tone;
  const double grain = Fbm(u * 24, h * 24, st.Seed + 3, 4, 24);
  c = c * (0.84 + 0.3 * grain + 0.08 * (fine - 0.5));
  // Damp from the floor up, and soot from the torches along the ceiling.
  const double stain = Fbm(u * 3, h * 3, st.Seed + 5, 3, 3);
  c = c * (1 - 0.25 * Smoothstep(0.5, 0.75, h) * stain);
  // With reversed edges, Smoothstep gives 1 at h = 0 and falls to 0 by h = 0.14.
  c = c * (1 - 0.2 * Smoothstep(0.14, 0.0, h));
  if (worn) {
    c = Mix(c, Colour{0.47, 0.45, 0.42}, 0.3);
    // A hairline crack across the stone.
    const double crack = std::abs(by - 0.5 - 0.3 * (Noise(bx * 4, j * 3.0, st.Seed + 13) - 0.5));
    if (crack < 0.022 && bx > 0.15 && bx < 0.8) c = c * 0.62;
  }
  return c * Bevel(left, top, right, bottom, 0.014);
}

Colour Dungeon_Rubble(const Set_Style& st, int variant, double u, double h) {
  constexpr int Across = 5;
  // Warping u and h by up to 0.02 either way roughens the outlines of the cells.
  const double wu = u + 0.04 * (Noise(u * 7, h * 7, st.Seed, 7) - 0.5);
  const double wh = h + 0.04 * (Noise(u * 7 + 17, h * 7, st.Seed + 1, 7) - 0.5);
  // Five cells across with a period of five, so the rubble repeats cell by cell; 8.5 rows per unit
  // of h.
  const Voronoi v = Cells(wu * Across, wh * 8.5, st.Seed + 20, Across);
  const double e = v.F2 - v.F1;
  const double rough = Fbm(u * 30, h * 30, st.Seed + 2, 4, 30);
  const double fine = Noise(u * 140, h * 140, st.Seed + 11, 140);
  const double moss = Fbm(u * 6, h * 6, st.Seed + 5, 3, 6);
  // The joint threshold on F2 - F1 ranges from 0.09 to 0.19 with the rough noise.
  if (e < 0.09 + 0.1 * rough) {
    // Deep joints, near black; moss grows in some.
    Colour m = st.Mortar * (0.7 + 0.6 * fine);
    if (moss > 0.6) m = Mix(m, Colour{0.08, 0.11, 0.04}, 0.7);
    return m;
  }
  std::uint32_t stone_seed = st.Seed;
  // Only stones in columns 1..3, away from the wrapping columns 0 and 4, can be aged in variant 2.
  const bool inner = v.Column >= 1 && v.Column <= 3;
  if (variant == 2 && inner && Hash01(v.Column, v.Row, st.Seed + 99) < 0.3) stone_seed += 500;
  const double tone = 0.7 + 0.5 * Hash01(v.Column, v.Row, stone_seed);
  const double kind = Hash01(v.Column, v.Row, stone_seed + 1);
  // Three kinds of stone, at about 55, 30 and 15 percent.
  Colour c = kind < 0.55 ? Colour{0.36, 0.32, 0.26} : kind < 0.85 ? Colour{0.31, 0.30, 0.28} : Colour{0.40, 0.30, 0.22};
  c = c * tone * (0.68 + 0.6 * rough + 0.12 * (fine - 0.5));
  // Rounded stones: lit on the upper left, shadowed toward the joints.
  const double tilt = -(v.Dx * 0.55 + v.Dy * 0.85);
  c = c * (1 + 0.5 * tilt) * (0.5 + 0.5 * Smoothstep(0.09, 0.5, e));
  // Moss in damp patches low down, seepage streaks from above.
  const double damp = Smoothstep(0.62, 0.75, moss) * (0.35 + 0.65 * Smoothstep(0.3, 0.75, h));
  c = Mix(c, Colour{0.16, 0.22, 0.08} * (0.7 + 0.5 * fine), std::clamp(damp, 0.0, 0.75));
  // Sampling u 14 times and h 1.2 times per unit stretches the noise into vertical streaks.
  const double streak = Noise(u * 14, h * 1.2, st.Seed + 9, 14);
  c = c * (1 - 0.35 * Smoothstep(0.62, 0.8, streak));
  return c;
}

// The wall stone of a set and variant, drawn once into a texture: every wall,
// stair and alcove picture samples it many times over.
class Stone_Texture {
 public:
  // Width covers one cell of u. Height covers h from 0 to 0.75 with one extra row, so that h =
  // 0.75 has its own texel row (row 288).
  static constexpr int Per_Cell = 384;
  static constexpr int Width = Per_Cell;
  static constexpr int Height = Per_Cell * 3 / 4 + 1;

  Stone_Texture(const Set_Style& style, int variant) : texels_(Width * Height) {
    const auto rows = [&](int first, int step) {
      for (int j = first; j < Height; j += step)
        for (int i = 0; i < Width; ++i) {
          // u samples the texel centres while h falls on row edges: row j lies exactly at h = j /
          // 384, which matches the lookup in At.
          const double u = (i + 0.5) / Per_Cell, h = static_cast<double>(j) / Per_Cell;
          texels_[j * Width + i] = style.Dungeon ? Dungeon_Rubble(style, variant, u, h)
                                                 : Castle_Ashlar(style, variant, u, h);
        }
    };
    // Rows are shared out among the workers as in Render_Picture; each row is written by exactly
    // one worker.
    Run_Interleaved(Worker_Count(), rows);
  }

  // Bilinear, wrapping across u (the stone repeats cell by cell) and clamped in h.
  Colour At(double u, double h) const {
    // x is shifted half a texel to match the texel centres; y is not, since rows sit at exact h.
    const double x = u * Per_Cell - 0.5, y = std::clamp(h * Per_Cell, 0.0, Height - 1.0);
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const double fx = x - fx0, fy = y - fy0;
    // x1 wraps to 0 at the last column, joining one cell's right edge to the next cell's left.
    const int x0 = Wrap(static_cast<int>(fx0), Width), x1 = x0 + 1 == Width ? 0 : x0 + 1;
    const int y0 = static_cast<int>(fy0), y1 = std::min(y0 + 1, Height - 1);
    const Colour a = texels_[y0 * Width + x0], b = texels_[y0 * Width + x1];
    const Colour c = texels_[y1 * Width + x0], d = texels_[y1 * Width + x1];
    return Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
  }

 private:
  std::vector<Colour> texels_;
};

// One texture for each Dungeon flag and variant, built on its first call from the style passed
// then and reused afterwards. C++ initialises each of these statics only once, even when several
// threads arrive together.
const Stone_Texture& Wall_Texture(const Set_Style& style, int variant) {
  if (style.Dungeon) {
    if (variant == 2) {
      static const Stone_Texture t(style, 2);
      return t;
    }
    static const Stone_Texture t(style, 1);
    return t;
  }
  if (variant == 2) {
    static const Stone_Texture t(style, 2);
    return t;
  }
  static const Stone_Texture t(style, 1);
  return t;
}

// Fbm that repeats every 16 units both ways, drawn once: the fine grain of
// frames, steps, wood and iron, sampled far more often than walls.
class Grain_Tile {
 public:
  static constexpr int Period = 16;
  static constexpr int Per_Unit = 32;
  // 512 x 512 texels covering 16 x 16 units.
  static constexpr int Size = Period * Per_Unit;

  Grain_Tile() : texels_(Size * Size) {
    for (int j = 0; j < Size; ++j)
      for (int i = 0; i < Size; ++i) {
        double sum = 0, amp = 0.5, norm = 0;
        double x = static_cast<double>(i) / Per_Unit, y = static_cast<double>(j) / Per_Unit;
        // Four octaves, each doubling both the frequency and the period, so every octave still
        // repeats over the 16-unit tile.
        for (int o = 0, period = Period; o < 4; ++o, period *= 2) {
          sum += amp * Tiled_Noise(x, y, 7000u + static_cast<std::uint32_t>(o), period);
          norm += amp;
          x *= 2, y *= 2, amp *= 0.5;
        }
        // Dividing by the amplitude sum keeps the value in 0..1; float storage halves the memory.
        texels_[j * Size + i] = static_cast<float>(sum / norm);
      }
  }

  double At(double x, double y) const {
    const double gx = x * Per_Unit, gy = y * Per_Unit;
    const double fx0 = std::floor(gx), fy0 = std::floor(gy);
    const double fx = gx - fx0, fy = gy - fy0;
    // Size is a power of two: masking wraps negative indices too.
    const int x0 = static_cast<int>(fx0) & (Size - 1), x1 = (x0 + 1) & (Size - 1);
    const int y0 = static_cast<int>(fy0) & (Size - 1), y1 = (y0 + 1) & (Size - 1);
    const double a = texels_[y0 * Size + x0], b = texels_[y0 * Size + x1];
    const double c = texels_[y1 * Size + x0], d = texels_[y1 * Size + x1];
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
  }

 private:
  static double Tiled_Noise(double x, double y, std::uint32_t seed, int period) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // A cubic fade between the lattice values.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // Wrapping the lattice indices by period makes the noise repeat every period units.
    const auto at = [&](int i, int j) { return Hash01(Wrap(i, period), Wrap(j, period), seed); };
    const double a = at(xi, yi), b = at(xi + 1, yi), c = at(xi, yi + 1), d = at(xi + 1, yi + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
  }

  std::vector<float> texels_;
};

}  // namespace

double Grain(double x, double y, std::uint32_t seed) {
  // Built once, on the first call.
  static const Grain_Tile tile;
  // The seed only shifts where the tile is read: seeds that differ by a multiple of 97 * 89 read
  // the same place, and any reading repeats every 16 units.
  return tile.At(x + (seed % 97) * 0.377, y + (seed % 89) * 0.613);
}

// Mixes x, y and the seed into 32 bits with multiplies, xors and shifts. Unsigned arithmetic
// wraps, so negative coordinates are well defined.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x27d4eb2du ^
                    static_cast<std::uint32_t>(y) * 0x165667b1u ^ seed * 0x9e3779b9u;
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

// Divides by 2^32, which gives a value in [0, 1).
double Hash01(int x, int y, std::uint32_t seed) { return Hash(x, y, seed) * (1.0 / 4294967296.0); }

// A true modulo: Wrap(-1, 3) is 2, where -1 % 3 alone gives -1.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

// With reversed edges (e0 > e1) the curve falls instead of rising.
double Smoothstep(double e0, double e1, double x) {
  const double k = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return k * k * (3 - 2 * k);
}

// Value noise with the quintic fade, so the slope is zero at lattice points. A positive period_x
// wraps x, making the noise repeat every period_x units; y never wraps.
double Noise(double x, double y, std::uint32_t seed, int period_x) {
  const double fx0 = std::floor(x), fy0 = std::floor(y);
  const int xi = static_cast<int>(fx0), yi = static_cast<int>(fy0);
  const double fx = x - fx0, fy = y - fy0;
  const double sx = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
  const double sy = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
  int x0 = xi, x1 = xi + 1;
  if (period_x > 0) {
    x0 = Wrap(xi, period_x);
    x1 = x0 + 1 == period_x ? 0 : x0 + 1;
  }
  const double a = Hash01(x0, yi, seed), b = Hash01(x1, yi, seed);
  const double c = Hash01(x0, yi + 1, seed), d = Hash01(x1, yi + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves, int period_x) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed, offset by 131, so the octaves do not line up.
    sum += amp * Noise(x, y, seed + static_cast<std::uint32_t>(o) * 131, period_x);
    norm += amp;
    x *= 2, y *= 2, amp *= 0.5;
    // Doubling the period together with the frequency keeps every octave repeating over the same
    // span.
    if (period_x > 0) period_x *= 2;
  }
  // Dividing by the amplitude sum keeps the result in Noise's range: three octaves weigh 0.5, 0.25
  // and 0.125, a sum of 0.875.
  return sum / norm;
}

const Set_Style& Style_Of(const std::string& set) {
  static const Set_Style castle{false,
                                {1.0, 0.92, 0.8},
                                {0.34, 0.33, 0.31},
                                {0.34, 0.34, 0.37},
                                {0.46, 0.30, 0.16},
                                0x0202};
  static const Set_Style dungeon{true,
                                 {0.9, 0.88, 0.7},
                                 {0.05, 0.05, 0.04},
                                 {0.32, 0.26, 0.21},
                                 {0.31, 0.24, 0.16},
                                 0x0303};
  // Set "03" gets the dungeon style; any other text, "02" included, gets the castle style.
  return set == "03" ? dungeon : castle;
}

double Depth_Light(double t) {
  // Below one cell the light rises slightly, to 1.08 at t = 0. Both branches give 1 at t = 1, so
  // there is no jump there. From t = 1 the light decays exponentially, halves again between 3 and
  // 4, and beyond 4 falls off steeply.
  if (t < 1) return 1.0 + 0.08 * (1 - t);
  // The last cell fades toward the dark beyond it.
  const double near = std::exp(-0.27 * (t - 1)) * (1 - 0.5 * Smoothstep(3.0, 4.0, t));
  if (t <= 4) return near;
  return near * std::exp(-2.5 * (t - 4));
}

double Light_Level(const Hit& hit) {
  double facing = 1.0;
  if (hit.Plane == Axis::Lateral) facing = 0.8;
  // Height panels facing -1, whose normal points up against Yv (floors and treads), get 0.88, and
  // ceilings get 0.6. Side walls get 0.8 and front faces 1.
  if (hit.Plane == Axis::Height) facing = hit.Facing < 0 ? 0.88 : 0.6;
  return facing * Depth_Light(hit.T);
}

Colour Lit(const Set_Style& style, Colour albedo, const Hit& hit) {
  return albedo * style.Light * Light_Level(hit);
}

Colour Wall_Stone(const Set_Style& style, int variant, double u, double h) {
  return Wall_Texture(style, variant).At(u, h);
}

Colour Dressed_Stone(const Set_Style& style, double u, double h, std::uint32_t seed) {
  // Two Grain reads at different scales; the seed offsets move each read to a different place in
  // the tile.
  const double grain = Grain(u * 20, h * 20, style.Seed + seed);
  const double fine = Grain(u * 130, h * 130, style.Seed + seed + 1);
  if (style.Dungeon)
    return Colour{0.35, 0.32, 0.27} * (0.7 + 0.55 * grain + 0.12 * (fine - 0.5));
  return Colour{0.64, 0.63, 0.62} * (0.86 + 0.25 * grain + 0.08 * (fine - 0.5));
}

Colour Floor_Tile(const Set_Style& style, double l, double t) {
  // fx shifts l by half a cell, so that whole numbers of fx fall on cell edges.
  const double fx = l + 0.5;
  const double fine = Grain(fx * 90, t * 90, style.Seed + 41);
  if (style.Dungeon) {
    // Period 0: the floor cells do not wrap across.
    const Voronoi v = Cells(fx * 3.4, t * 3.4, style.Seed + 40, 0);
    const double e = v.F2 - v.F1;
    if (e < 0.11) return Colour{0.08, 0.07, 0.055} * (0.8 + 0.4 * fine);
    const double tone = 0.75 + 0.4 * Hash01(v.Column, v.Row, style.Seed + 42);
    Colour c = Colour{0.32, 0.29, 0.24} * tone * (0.8 + 0.3 * Grain(fx * 12, t * 12, style.Seed + 43));
    c = c * (1 + 0.35 * -(v.Dx * 0.3 + v.Dy * 0.9)) * (0.6 + 0.4 * Smoothstep(0.11, 0.5, e));
    const double puddle = Grain(fx * 2, t * 2, style.Seed + 44);
    return Mix(c, Colour{0.12, 0.13, 0.1}, 0.6 * Smoothstep(0.66, 0.72, puddle));
  }
  // Flagstones, two rows to a cell; each row is split at its own place, and
  // every cell boundary is a joint.
  const int col = Floor_Int(fx), row = Floor_Int(t * 2);
  const double lx = fx - col, lt = t * 2 - row;
  const double split = 0.3 + 0.4 * Hash01(col, row, style.Seed + 45);
  const bool left = lx < split;
  // The distance to the nearer side of the slab the point lies in, the split or a cell edge.
  const double jx = std::min(left ? lx : lx - split, left ? split - lx : 1 - lx);
  // Halved because lt counts half-cell rows; jt is then in cells.
  const double jt = std::min(lt, 1 - lt) / 2;
  // Joints on cell boundaries are 0.011 wide and the joint between a cell's two rows 0.007. The
  // lower half of an even row and the upper half of an odd row lie next to a cell boundary.
  const double wide = (row % 2 == 0 && lt < 0.5) || (row % 2 != 0 && lt >= 0.5) ? 0.011 : 0.007;
  const double wx = (lx < 0.02 || lx > 0.98) ? 0.011 : 0.007;
  if (jx < wx || jt < wide) return Colour{0.2, 0.19, 0.17} * (0.8 + 0.3 * fine);
  // Each cell row has two slabs; numbering them 2 col and 2 col + 1 gives each its own tone.
  const int slab = col * 2 + (left ? 0 : 1);
  const double tone = 0.82 + 0.3 * Hash01(slab, row, style.Seed + 42);
  Colour c = Colour{0.5, 0.48, 0.45} * tone * (0.84 + 0.3 * Grain(fx * 10, t * 10, style.Seed + 43));
  return c * (0.94 + 0.06 * fine);
}

Colour Ceiling_Tile(const Set_Style& style, double l, double t) {
  const double fx = l + 0.5;
  const double fine = Grain(fx * 90, t * 90, style.Seed + 51);
  if (style.Dungeon) {
    // Rough rock, split by a few cracks.
    const double rock = Grain(fx * 5, t * 5, style.Seed + 50);
    Colour c = Colour{0.25, 0.24, 0.21} * (0.6 + 0.7 * rock + 0.1 * (fine - 0.5));
    const Voronoi v = Cells(fx * 1.3, t * 1.3, style.Seed + 52, 0);
    if (v.F2 - v.F1 < 0.035 + 0.03 * rock) c = c * 0.3;
    return c;
  }
  // Planks along the depth, carried by a beam on every cell boundary.
  const double beam = std::abs(t - std::round(t));
  if (beam < 0.07) {
    Colour c = Colour{0.2, 0.12, 0.06} * (0.8 + 0.3 * Grain(fx * 30, t * 4, style.Seed + 53));
    // On the near side of each beam, where t is just below the whole depth, the part 0.055..0.07
    // from the beam's centre is brightened.
    if (t < std::round(t) && beam > 0.055) c = c * 1.8;
    return c;
  }
  // Plank seams fall every 0.09 / 0.7 in t, about 0.129.
  return Planks(style, t * 0.7, fx, 0.09, 54) * 0.95;
}

Colour Planks(const Set_Style& style, double u, double h, double plank_width, std::uint32_t seed) {
  const double px = u / plank_width;
  const int plank = Floor_Int(px);
  const double lx = px - plank;
  // seam is the distance, in u, to the nearer plank edge.
  const double seam = std::min(lx, 1 - lx) * plank_width;
  const double tone = 0.8 + 0.35 * Hash01(plank, 0, style.Seed + seed);
  const double grain = Grain(u * 70 + plank * 3.1, h * 5, style.Seed + seed + 1);
  // Growth rings: a smoothed triangle wave across the grain.
  const double phase = (u * 90 + 9 * grain) * 0.27;
  const double tri = std::abs(phase - std::floor(phase) - 0.5) * 2;
  const double rings = tri * tri * (3 - 2 * tri);
  Colour c = style.Wood * tone * (0.78 + 0.22 * rings + 0.2 * (grain - 0.5));
  // A dark seam within 0.004 of the edge, then a lighter band out to 0.008.
  if (seam < 0.004) return c * 0.35;
  if (seam < 0.008) return c * 0.75;
  return c;
}

Colour Iron(const Set_Style& style, double u, double h, std::uint32_t seed) {
  const double grain = Grain(u * 40, h * 40, style.Seed + seed);
  Colour c = style.Metal * (0.8 + 0.4 * grain);
  const double rust = Grain(u * 9, h * 9, style.Seed + seed + 1);
  // Where the rust grain passes 0.7, dungeon iron takes up to 75 percent rust colour, against 30
  // percent in the castle.
  const double amount = style.Dungeon ? 0.75 : 0.3;
  return Mix(c, Colour{0.38, 0.2, 0.1} * (0.7 + 0.5 * grain),
             amount * Smoothstep(0.5, 0.7, rust));
}

}  // namespace viewart

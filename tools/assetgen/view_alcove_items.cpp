// Items lying in alcoves, drawn once per object row and standing on the shelf
// line (the bitmap's bottom edge), centred: lockpicking tools, a small healing
// potion, a gold key, a copper key, a small mana potion.
#include <algorithm>
#include <cmath>

#include "view_families.h"
#include "view_shapes.h"

namespace viewart {

namespace {

// The part tag given to Paint with each sample; numbering starts at 1.
enum Item_Part { Glass = 1, Liquid, Cork, Shine_Spot, Metal };

// The item pictures of a row, at the row's centre item point.
constexpr Screen_Rect Item_Rect[] = {{}, {156, 149, 80, 35}, {171, 151, 50, 22}, {181, 151, 30, 14}};

// A line at least one pixel wide.
double Thick(double cells, double px) { return std::max(cells, 0.55 * px); }

// Rotates the sample point into the key's own frame, then tests bow, shaft, collar and bit in
// turn; each later test runs only while the point is still outside.
Object_Sample Key(double x, double y, double px, bool gold) {
  // Leaning a little against the back of the alcove.
  const double lean = gold ? 0.16 : -0.16;
  // Rotation about (0, 0.01): shift down, rotate by lean, shift back.
  const double kx = x * std::cos(lean) - (y - 0.01) * std::sin(lean);
  const double ky = x * std::sin(lean) + (y - 0.01) * std::cos(lean) + 0.01;
  const Colour tone = gold ? Colour{0.98, 0.76, 0.22} : Colour{0.86, 0.47, 0.26};
  const double shaft = Thick(0.0065, px);
  const double bow_y = 0.098;
  bool in = false;
  Vec3 n{0, 0, 1};
  if (gold) {
    const double r = std::hypot(kx, ky - bow_y);
    // The gold bow is a ring whose inner radius is held to at least 0.55 pixel by Thick; k runs
    // from -1 at radius 0.011 to +1 at 0.026, so the normal faces the eye mid-ring and tilts
    // across it like a rounded rod.
    if (r <= 0.026 && r >= Thick(0.011, px)) {
      in = true;
      const double mid = (0.026 + 0.011) / 2, half = (0.026 - 0.011) / 2;
      const double k = (r - mid) / half;
      n = {k * kx / r, k * (ky - bow_y) / r, std::sqrt(std::max(0.0, 1 - k * k))};
    }
  } else {
    // A trefoil bow: three lobes around a round hole.
    const double lobe = 0.014;
    // Lobes above, lower left and lower right of the bow centre; where they overlap, the later
    // lobe's normal wins.
    const double lobes[][2] = {{0, bow_y + 0.013}, {-0.013, bow_y - 0.004}, {0.013, bow_y - 0.004}};
    for (const auto& c : lobes)
      if (std::hypot(kx - c[0], ky - c[1]) <= lobe) {
        in = true;
        n = Sphere_Normal((kx - c[0]) / lobe * 0.7, (ky - c[1]) / lobe * 0.7);
      }
    // The hole is punched after the lobes so it cuts through all of them.
    if (std::hypot(kx, ky - bow_y - 0.002) < Thick(0.007, px)) in = false;
  }
  if (!in && std::abs(kx) <= shaft && ky >= 0.0 && ky <= 0.075) {
    in = true;
    n = Cylinder_Normal(kx / shaft);
  }
  // The collar under the bow and the bit at the foot.
  if (!in && std::abs(kx) <= shaft * 1.9 && ky > 0.066 && ky < 0.076) in = true;
  // The bit stands to the right of the shaft's foot, with a notch cut between 0.011 and 0.019
  // high.
  if (!in && kx > 0 && kx <= 0.028 && ky >= 0.0 && ky <= 0.03) {
    const bool notch = kx > 0.016 && ky > 0.011 && ky < 0.019;
    in = !notch;
    n = {0.2, ky > 0.015 ? 0.3 : -0.3, 0.9};
  }
  if (!in) return {};
  return Paint(Shine(tone, n, 0.9, 16), Metal);
}

// Tested from the top down: cork, wider lip, neck, then a round body of radius 0.036 standing on y
// = 0; the neck starts at 0.06, below the body's top at 0.072, so it wins there.
Object_Sample Round_Potion(double x, double y, double px) {
  const double r = 0.036, cy = 0.036;
  const double neck = Thick(0.0095, px);
  // Cork, lip, neck, body.
  if (std::abs(x) <= neck * 0.9 && y > 0.098 && y <= 0.118) {
    return Paint(Colour{0.55, 0.38, 0.22} * (0.8 + 0.4 * Cylinder_Normal(x / neck).Z), Cork);
  }
  if (std::abs(x) <= neck * 1.45 && y > 0.09 && y <= 0.098)
    return Paint(Shine(Colour{0.6, 0.62, 0.66}, Cylinder_Normal(x / (neck * 1.45)), 0.6), Glass);
  if (std::abs(x) <= neck && y > 0.06 && y <= 0.09)
    return Paint(Shine(Colour{0.55, 0.6, 0.62}, Cylinder_Normal(x / neck), 0.7), Glass);
  if (!In_Ellipse(x, y, 0, cy, r, r)) return {};
  const Vec3 n = Sphere_Normal(x / r, (y - cy) / r);
  const double rim = std::hypot(x, y - cy) / r;
  // Inside the body, the highlight comes first, then the dark rim past 0.86 of the radius, then
  // empty glass above the liquid level at cy + 0.014, and red liquid below.
  if (In_Ellipse(x, y, -0.012, cy + 0.013, 0.007, 0.009)) return Paint(Colour{1, 0.96, 0.92}, Shine_Spot);
  if (rim > 0.86) return Paint(Shine(Colour{0.42, 0.1, 0.1}, n, 0.4), Glass);
  if (y > cy + 0.014) return Paint(Shine(Colour{0.5, 0.55, 0.58}, n, 0.6), Glass);
  return Paint(Shine(Colour{0.86, 0.08, 0.1}, n, 0.5), Liquid);
}

// A conical body whose half-width shrinks linearly from base at y = 0 to the neck at the shoulder;
// with the neck at 0.0085, y = 0.035 gives a half-width of 0.02325.
Object_Sample Cone_Flask(double x, double y, double px) {
  const double neck = Thick(0.0085, px), base = 0.038, shoulder = 0.07;
  if (std::abs(x) <= neck * 1.1 && y > 0.1 && y <= 0.118)
    return Paint(Colour{0.55, 0.38, 0.22} * (0.8 + 0.4 * Cylinder_Normal(x / (neck * 1.1)).Z), Cork);
  if (std::abs(x) <= neck && y > shoulder && y <= 0.1)
    return Paint(Shine(Colour{0.55, 0.6, 0.66}, Cylinder_Normal(x / neck), 0.7), Glass);
  if (y < 0 || y > shoulder) return {};
  // Widening from the neck to a flat foot.
  const double half = base - (base - neck) * y / shoulder;
  if (std::abs(x) > half) return {};
  const Vec3 n = Cylinder_Normal(x / half);
  if (x < -half * 0.35 && x > -half * 0.6 && y > 0.012 && y < 0.045) return Paint(Colour{0.92, 0.95, 1}, Shine_Spot);
  // Sides and floor get a glass wall at least Thick(0.004) thick; the liquid fills up to 0.042.
  if (std::abs(x) > half - Thick(0.004, px) || y < Thick(0.004, px))
    return Paint(Shine(Colour{0.1, 0.14, 0.4}, n, 0.4), Glass);
  if (y > 0.042) return Paint(Shine(Colour{0.5, 0.56, 0.62}, n, 0.6), Glass);
  return Paint(Shine(Colour{0.16, 0.34, 0.95}, n, 0.6), Liquid);
}

// A ring of half-thickness w centred at (-0.008, 0.09), tested first so it covers the picks, with
// three picks hanging from its bottom at y = 0.07 down toward the shelf.
Object_Sample Lockpicks(double x, double y, double px) {
  // A ring of picks leaning on the back of the alcove.
  const double w = Thick(0.0042, px);
  const double rx = -0.008, ry = 0.09, r = 0.02;
  if (std::abs(std::hypot(x - rx, y - ry) - r) <= w)
    return Paint(Shine(Colour{0.7, 0.7, 0.74}, Cylinder_Normal(0.2), 0.8), Metal);
  struct Pick {
    double X0, Y0, X1, Y1;
  };
  const Pick picks[] = {{rx - 0.008, ry - r, -0.03, 0.004}, {rx + 0.002, ry - r, 0.004, 0.0},
                        {rx + 0.012, ry - r + 0.003, 0.036, 0.006}};
  for (int i = 0; i < 3; ++i) {
    const Pick& p = picks[i];
    if (Segment_Distance(x, y, p.X0, p.Y0, p.X1, p.Y1) <= w)
      return Paint(Shine(Colour{0.74, 0.75, 0.8}, Cylinder_Normal(0.3), 0.8), Metal);
    // Hooked, raked and diamond tips.
    const double tx = x - p.X1, ty = y - p.Y1;
    bool tip = false;
    if (i == 0) tip = Segment_Distance(tx, ty, 0, 0, 0.009, 0.003) <= w;
    if (i == 1) tip = Segment_Distance(tx, ty, 0, 0.004, 0.008, 0.012) <= w;
    // |tx| + |ty - 0.004| bounded gives a square turned 45 degrees, the diamond tip.
    if (i == 2) tip = std::abs(tx) + std::abs(ty - 0.004) <= Thick(0.007, px);
    if (tip) return Paint(Shine(Colour{0.74, 0.75, 0.8}, Cylinder_Normal(-0.3), 0.8), Metal);
  }
  return {};
}

}  // namespace

// Row indexes Item_Rect, whose entry 0 is empty, so rows 1..3 are used; items 2..5 pick a shape
// and any other value draws the cone flask.
void Render_Alcove_Item(int item, int row, Image& out) {
  const Screen_Rect rect = Item_Rect[row];
  // The origin sits at the rectangle's bottom centre, the shelf line: row 1 gives (196, 184).
  const Object_View view{rect.X + rect.W / 2.0, static_cast<double>(rect.Y + rect.H), Scale_At(row)};
  const double px = view.Cells_Per_Pixel;
  // One light factor per row scales every sample's colour, so items further back come out darker
  // as a whole.
  const double light = Depth_Light(row + 0.15) * 0.92;
  const Object_Shader shader = [item, px, light](double x, double y) {
    Object_Sample s;
    switch (item) {
      case 2: s = Lockpicks(x, y, px); break;
      case 3: s = Round_Potion(x, y, px); break;
      case 4: s = Key(x, y, px, true); break;
      case 5: s = Key(x, y, px, false); break;
      default: s = Cone_Flask(x, y, px); break;
    }
    s.C = s.C * light;
    return s;
  };
  Render_Picture(out, rect, Object_Sampler(view, shader));
}

}  // namespace viewart

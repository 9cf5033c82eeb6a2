// Walls of the six codes, and the floor-and-ceiling backdrops.
#include <algorithm>
#include <cmath>

#include "view_families.h"

namespace viewart {

namespace {

// Part tags travel with each shaded colour: Part_Stone for wall stone, including shadows and
// stains painted on it, Part_Feature for the hard-edged frame, slab, rod or cloth, and Part_Inner
// for what shows through an opening.
constexpr int Part_Stone = 0;
constexpr int Part_Feature = 1;  // window, grate, tapestry or button: hard-edged on the stone
constexpr int Part_Inner = 2;

double Square(double v) { return v * v; }

// The castle's arched window, painted: a day sky seen through leaded glass.
bool Castle_Window(const Set_Style& st, Face_Point p, double light, Colour& out, int& part) {
  // The window is centred at u 0.5. Above the spring line at h 0.27 it is a semicircle of radius
  // 0.13 around (0.5, 0.27). From the spring line down to the sill at h 0.48 it has straight
  // jambs.
  const double cx = 0.5, spring = 0.27, radius = 0.13, sill = 0.48;
  // inside(grow) tests that shape widened by grow, but it moves the sill only by grow * 0.3. With
  // grow 0.025 the jambs sit 0.155 from the centre and the bottom sits at 0.4875.
  const auto inside = [&](double grow) {
    if (p.H > sill + grow * 0.3) return false;
    if (p.H >= spring) return std::abs(p.U - cx) <= radius + grow;
    return Square(p.U - cx) + Square(p.H - spring) <= Square(radius + grow);
  };
  // The sill juts out below the window.
  if (p.H > sill && p.H <= sill + 0.03 && std::abs(p.U - cx) <= radius + 0.04) {
    // The sill band runs from h 0.48 to 0.51 and spans 0.17 each side of the centre. Its top 0.008
    // is brightened by 1.25 as a lit edge.
    const double k = p.H < sill + 0.008 ? 1.25 : 1.0;
    out = Dressed_Stone(st, p.U, p.H, 60) * (k * light), part = Part_Feature;
    return true;
  }
  // The 0.02 band under the sill is the wall stone itself, darkened to 0.55, so it keeps the stone
  // tag.
  if (p.H > sill + 0.03 && p.H < sill + 0.05 && std::abs(p.U - cx) <= radius + 0.04) {
    out = Wall_Stone(st, 1, p.U, p.H) * (0.55 * light), part = Part_Stone;
    return true;
  }
  // Points outside the widened outline return false, and the caller then draws the plain wall
  // there.
  if (!inside(0.025)) return false;
  part = Part_Feature;
  // The ring between grow 0.025 and grow 0 is the dressed-stone frame.
  if (!inside(0.0)) {
    out = Dressed_Stone(st, p.U, p.H, 61) * (1.08 * light);
    return true;
  }
  part = Part_Inner;
  // The deep reveal: shadowed on the left and top.
  if (!inside(-0.012) && (p.U < cx || p.H < spring)) {
    out = Dressed_Stone(st, p.U, p.H, 62) * (0.45 * light);
    return true;
  }
  // The mullion is a bar 0.014 wide down the window's centre.
  if (std::abs(p.U - cx) < 0.007) {
    out = Dressed_Stone(st, p.U, p.H, 63) * (0.9 * light);
    return true;
  }
  // The lead came runs along the two diagonals u+h and u-h, at 1/24 spacing. A point counts as
  // lead within 0.06 of a whole number. For example, with u-cx 0.1 and h 0.3, the sums are 9.6 and
  // -4.8, so d1 is 0.4 and d2 is 0.2, which is glass.
  const double k = 24;
  const double d1 = std::abs((p.U - cx) * k + p.H * k - std::round((p.U - cx) * k + p.H * k));
  const double d2 = std::abs((p.U - cx) * k - p.H * k - std::round((p.U - cx) * k - p.H * k));
  if (d1 < 0.06 || d2 < 0.06) {
    out = Colour{0.13, 0.12, 0.12} * light;
    return true;
  }
  // Sky, clouds and far hills, lit from outside.
  const double f = std::clamp((p.H - 0.14) / 0.3, 0.0, 1.0);
  Colour sky = Mix(Colour{0.20, 0.34, 0.66}, Colour{0.68, 0.76, 0.86}, f);
  const double cloud = Fbm(p.U * 9, p.H * 18, st.Seed + 64, 4);
  sky = Mix(sky, Colour{0.93, 0.93, 0.9}, Smoothstep(0.52, 0.7, cloud) * 0.8);
  const double hill = 0.42 - 0.025 * Noise(p.U * 12, 0.5, st.Seed + 65);
  if (p.H > hill) sky = Colour{0.26, 0.36, 0.30} * (0.8 + 0.3 * Fbm(p.U * 40, p.H * 40, st.Seed + 66, 2));
  out = sky * (0.55 + 0.45 * light);
  return true;
}

// The dungeon's drain: a barred hole low in the wall, slime running from it.
bool Drain_Grate(const Set_Style& st, Face_Point p, double light, Colour& out, int& part) {
  // The hole spans u 0.32 to 0.68 and h 0.56 to 0.71. Slabs 0.022 wide lie around it.
  const double u0 = 0.32, u1 = 0.68, h0 = 0.56, h1 = 0.71, rim = 0.022;
  const bool in_frame = p.U >= u0 - rim && p.U < u1 + rim && p.H >= h0 - rim && p.H <= h1 + rim;
  if (!in_frame) {
    // The wet trail below and the seepage above.
    const double wet = Smoothstep(0.1, 0.0, std::abs(p.U - 0.5) - 0.02 * Noise(p.H * 30, 0, st.Seed + 70));
    // The trail is drawn only below the slabs. Its strength peaks on the centre line and fades to
    // nothing about 0.1 to either side, and its edge wobbles along h by up to 0.02 of noise.
    if (p.H > h1 + rim && wet > 0) {
      out = Mix(Wall_Stone(st, 1, p.U, p.H), Colour{0.09, 0.16, 0.05}, 0.75 * wet) * light;
      part = Part_Stone;
      return true;
    }
    return false;
  }
  part = Part_Feature;
  if (p.U < u0 || p.U >= u1 || p.H < h0 || p.H > h1) {
    // Heavy slabs around the hole, worn and dark.
    const bool top = p.H < h0;
    // The top slab is brightened to 1.1, the bottom one darkened to 0.7 and the sides set to 0.9.
    const double k = top ? 1.1 : (p.H > h1 ? 0.7 : 0.9);
    out = Dressed_Stone(st, p.U, p.H, 71) * (k * light);
    return true;
  }
  part = Part_Inner;
  // bx maps the hole's width onto 0 to 6. Bars are centred at each n+0.5 and are 0.32 wide in bx.
  // The limit 0.5 < bx < 5.5 leaves only the inner half of the two outermost bars. A crossbar
  // 0.018 high runs at mid-height, h 0.635.
  const double bx = (p.U - u0) / (u1 - u0) * 6;
  const double in_bar = std::abs(bx - std::floor(bx) - 0.5);
  const double cross = std::abs(p.H - (h0 + h1) / 2);
  if ((in_bar < 0.16 && bx > 0.5 && bx < 5.5) || cross < 0.009) {
    // round is 1 on a bar's axis and 0 at its edges, which scales the iron from 0.45 up to 1.25 so
    // the bar looks rounded.
    const double round = in_bar < 0.16 ? 1 - Square(in_bar / 0.16) : 1 - Square(cross / 0.009);
    out = Iron(st, p.U, p.H, 72) * ((0.45 + 0.8 * round) * light);
    return true;
  }
  // Darkness behind the bars, a glint of water at the bottom.
  const double depth = (p.H - h0) / (h1 - h0);
  // depth runs from 0 at the top of the hole to 1 at the bottom. The glint shows only in the
  // lowest quarter.
  out = Colour{0.02, 0.025, 0.02} + Colour{0.05, 0.08, 0.04} * (Smoothstep(0.75, 1.0, depth) * light);
  return true;
}

// The hidden button: a small pressed-in plate with a carved mark.
Colour Hidden_Plate(const Set_Style& st, Face_Point p, const Face_Box& b, double light) {
  // fu and fh place the point within the button's box, from 0 to 1. edge is the distance to the
  // nearest side in those units. The outer 12% is a dark mortar gap, and from 12% to 24% is a
  // bevel, lit on the upper-left quarter and shaded elsewhere.
  const double fu = (p.U - b.U0) / (b.U1 - b.U0), fh = (p.H - b.H0) / (b.H1 - b.H0);
  const double edge = std::min(std::min(fu, 1 - fu), std::min(fh, 1 - fh));
  if (edge < 0.12) return st.Mortar * (0.55 * light);
  Colour c = st.Dungeon ? Colour{0.44, 0.40, 0.31} : Colour{0.72, 0.68, 0.6};
  c = c * (0.9 + 0.2 * Noise(p.U * 200, p.H * 200, st.Seed + 80));
  if (edge < 0.24) c = c * ((fu < 0.5 && fh < 0.5) ? 1.2 : 0.8);
  // A diamond mark in the middle.
  const double mark = std::abs(fu - 0.5) + std::abs(fh - 0.5);
  // The mark is a diamond ring, the points whose distance from the centre, summed along both axes,
  // lies between 0.08 and 0.2.
  if (mark < 0.2 && mark > 0.08) c = c * 0.55;
  return c * light;
}

// A tapestry on a rod: red and gold with a tower in the castle, a ragged
// green cloth with a skull in the dungeon.
bool Tapestry(const Set_Style& st, Face_Point p, double light, Colour& out, int& part) {
  const double u0 = 0.2, u1 = 0.8, top = 0.075;
  const double ragged = st.Dungeon ? 0.05 * Fbm(p.U * 20, 0.0, st.Seed + 90, 3) : 0.0;
  // The cloth hangs from h 0.075 to about 0.62. In the dungeon its hem is raised by up to 0.05 of
  // fbm. In the castle the hem waves by 0.01.
  const double bottom = 0.62 - ragged + (st.Dungeon ? 0.0 : 0.01 * std::sin(p.U * 40));
  // The rod with its finials.
  if (p.H >= 0.05 && p.H < top && p.U >= 0.15 && p.U < 0.85) {
    // The rod fills h 0.05 to 0.075. r is 1 on its axis at 0.0625 and 0 at its edges, giving a
    // highlight. The finials are ellipses at u 0.15 and 0.85.
    const double r = 1 - Square((p.H - 0.0625) / 0.0125);
    out = (st.Dungeon ? Iron(st, p.U, p.H, 91) : Colour{0.75, 0.58, 0.22}) * ((0.4 + 0.9 * r) * light);
    part = Part_Feature;
    return true;
  }
  if (Square((p.U - 0.15) / 0.018) + Square((p.H - 0.0625) / 0.022) <= 1 ||
      Square((p.U - 0.85) / 0.018) + Square((p.H - 0.0625) / 0.022) <= 1) {
    out = (st.Dungeon ? Iron(st, p.U, p.H, 91) : Colour{0.8, 0.62, 0.25}) * light;
    part = Part_Feature;
    return true;
  }
  // Only the castle has a fringe, a band 0.03 high below the hem.
  const bool fringe = !st.Dungeon && p.H > bottom && p.H <= bottom + 0.03;
  if (p.U < u0 || p.U >= u1 || p.H < top || p.H > bottom + (fringe ? 0.03 : 0.0)) {
    // The cloth's shadow on the stone.
    if (p.U >= u1 && p.U < u1 + 0.015 && p.H > top && p.H < bottom + 0.02) {
      out = Wall_Stone(st, 1, p.U, p.H) * (0.6 * light);
      part = Part_Stone;
      return true;
    }
    return false;
  }
  part = Part_Feature;
  // The folds are 5.5 sine periods across the cloth, shifted by noise, scaling the colour between
  // 0.64 and 1.0.
  const double fold = 0.82 + 0.18 * std::sin((p.U - u0) * 2 * 3.14159265 * 5.5 +
                                             2 * Noise(p.U * 6, p.H * 3, st.Seed + 92));
  const double weave = 0.92 + 0.08 * Noise(p.U * 300, p.H * 300, st.Seed + 93);
  if (fringe) {
    // There are 120 threads per cell across; 55% of each period is thread, and the gaps show
    // stone.
    const bool thread = std::fmod((p.U - u0) * 120, 1.0) < 0.55;
    if (!thread) {
      out = Wall_Stone(st, 1, p.U, p.H) * (0.7 * light);
      part = Part_Stone;
      return true;
    }
    out = Colour{0.78, 0.6, 0.22} * (fold * light);
    return true;
  }
  // cu runs from -0.5 to 0.5 across the cloth, and ch runs from 0 at the top to 1 at the hem. The
  // motifs are drawn in these coordinates, so they follow the ragged or waved hem.
  const double cu = (p.U - 0.5) / (u1 - u0), ch = (p.H - top) / (bottom - top);
  const double border = std::min(std::min(p.U - u0, u1 - p.U), std::min(p.H - top, bottom - p.H));
  Colour field = st.Dungeon ? Colour{0.14, 0.24, 0.14} : Colour{0.55, 0.08, 0.07};
  const Colour trim = st.Dungeon ? Colour{0.42, 0.38, 0.26} : Colour{0.82, 0.64, 0.22};
  Colour c = field;
  // The trim is a band 0.012 to 0.04 in from the cloth's edge, leaving a thin outer line of field
  // colour.
  if (border < 0.04 && border > 0.012) c = trim;
  if (!st.Dungeon) {
    // A gold tower: body, battlements, gate.
    const double x = cu, y = ch;
    const bool body = std::abs(x) < 0.16 && y > 0.3 && y < 0.78;
    const bool merlons = std::abs(x) < 0.2 && y > 0.22 && y <= 0.3 &&
                         std::fmod((x + 0.2) / 0.08, 1.0) < 0.5;
    const bool base = std::abs(x) < 0.2 && y > 0.26 && y <= 0.32;
    // The gate is a rectangle below ch 0.66 topped by a half-circle of radius 0.06.
    const bool gate = std::abs(x) < 0.06 && y > 0.6 && y < 0.78 &&
                      (y > 0.66 || Square(x / 0.06) + Square((y - 0.66) / 0.06) < 1);
    const bool window = std::abs(x) < 0.025 && y > 0.38 && y < 0.48;
    if ((body || merlons || base) && !gate && !window) c = trim;
  } else {
    // A faded skull.
    const double x = cu, y = ch;
    const bool cranium = Square(x / 0.2) + Square((y - 0.4) / 0.16) < 1;
    const bool jaw = std::abs(x) < 0.12 && y > 0.48 && y < 0.62;
    const bool eye = Square((std::abs(x) - 0.085) / 0.06) + Square((y - 0.43) / 0.055) < 1;
    const bool nose = std::abs(x) < 0.03 * (1 - (0.56 - y) / 0.06) && y > 0.5 && y < 0.56;
    const bool teeth = y > 0.56 && y < 0.6 && std::fmod((x + 0.12) / 0.04, 1.0) < 0.15;
    if ((cranium || jaw) && !eye && !nose && !teeth) c = Colour{0.62, 0.6, 0.5};
    c = c * (0.75 + 0.35 * Fbm(p.U * 14, p.H * 14, st.Seed + 94, 3));
  }
  out = c * (fold * weave * light);
  return true;
}

Material Wall_Of_Code(const Set_Style& st, const View_Place& place, int code, const std::string& set) {
  // Codes 1, 2 and 5 are plain stone, and only code 2 uses variant 2. Codes outside 3, 4 and 6
  // draw nothing here and also fall back to plain.
  const Material plain = Plain_Wall(st, place, code == 2 ? 2 : 1);
  if (code == 1 || code == 2 || code == 5) return plain;
  // st and place are captured by reference, as in Plain_Wall, so both must outlive the material.
  return [=, &st, &place](const Hit& hit) -> Shaded {
    const Face_Point p = Face_Of(place, hit);
    Colour c;
    int part = Part_Stone;
    const double light = Light_Level(hit);
    bool drawn = false;
    if (code == 3) drawn = st.Dungeon ? Drain_Grate(st, p, light, c, part) : Castle_Window(st, p, light, c, part);
    if (code == 6) drawn = Tapestry(st, p, light, c, part);
    if (code == 4) {
      // The button's box comes from Hidden_Button in front-face coordinates; see Face_Box_Of.
      const Face_Box b = Face_Box_Of(Hidden_Button(set));
      if (b.Holds(p)) {
        c = Hidden_Plate(st, p, b, light);
        part = Part_Feature;
        drawn = true;
      }
    }
    if (!drawn) return plain(hit);
    // Feature colours already include the light level, so here they only take the set's tint
    // rather than going through Lit.
    return Shaded(c * st.Light, part);
  };
}

}  // namespace

Face_Point Face_Of(const View_Place& place, const Hit& hit) {
  // h counts cells down from the ceiling.
  const double h = hit.Yv - Ceiling_Yv;
  // On a front wall, u is 0 at lateral Right - 0.5. On a left side wall, u grows with depth from
  // Ahead. On a right side wall it runs the other way: with Ahead 2 and T 2.25, the left wall
  // gives u 0.25 and the right wall 0.75.
  if (place.Front) return {hit.L - place.Right + 0.5, h};
  if (place.Lateral() < 0) return {hit.T - place.Ahead, h};
  return {place.Ahead + 1 - hit.T, h};
}

Face_Box Face_Box_Of(const Face_Rect& r) {
  // The shift is the same as Face_Of's front case with Right 0.
  return {r.L0 + 0.5, r.L1 + 0.5, r.Y0 - Ceiling_Yv, r.Y1 - Ceiling_Yv};
}

int Add_Wall(Scene& scene, const View_Place& place, int material) {
  const double l = place.Lateral();
  // A front wall spans one cell laterally at depth Ahead. A side wall spans depth Ahead to
  // Ahead+1, with facing +1 when its lateral is negative and -1 otherwise. Both run from ceiling
  // to floor.
  if (place.Front) return scene.Add_Front(place.Ahead, l - 0.5, l + 0.5, Ceiling_Yv, Floor_Yv, material);
  return scene.Add_Side(l, place.Ahead, place.Ahead + 1, Ceiling_Yv, Floor_Yv, l < 0 ? 1 : -1, material);
}

Material Plain_Wall(const Set_Style& style, const View_Place& place, int variant) {
  return [&style, &place, variant](const Hit& hit) -> Shaded {
    const Face_Point p = Face_Of(place, hit);
    return Shaded(Lit(style, Wall_Stone(style, variant, p.U, p.H), hit), Part_Stone);
  };
}

void Render_Wall(const std::string& set, int code, const View_Place& place, Image& out) {
  const Set_Style& st = Style_Of(set);
  Scene scene;
  // The material must be registered first, because Add_Wall takes its index.
  Add_Wall(scene, place, scene.Add_Material(Wall_Of_Code(st, place, code, set)));
  Render_Picture(out, place.Bitmap, scene.As_Sampler());
}

void Render_Backdrop(const std::string& set, bool mirrored, Image& out) {
  const Set_Style& st = Style_Of(set);
  // Each pixel's ray meets the floor below the horizon (dy > 0) or the ceiling above it. The scale
  // is the plane's height divided by dy. The horizon row itself returns a hit with the default
  // colour, which avoids dividing by zero.
  const Sampler sampler = [&st, mirrored](double x, double y, int) {
    Sample s;
    s.Hit = true;
    const double dx = x - Centre_X, dy = y - Horizon_Y;
    if (std::abs(dy) < 1e-9) return s;
    Hit hit;
    hit.Plane = Axis::Height;
    hit.Facing = dy > 0 ? -1 : 1;
    hit.Scale = (dy > 0 ? Floor_Yv : Ceiling_Yv) / dy;
    hit.T = Depth_At(hit.Scale);
    // Mirroring flips the lateral, so the tile pattern is reversed left to right.
    const double l = dx * hit.Scale * (mirrored ? -1 : 1);
    // After Lit, the fade is 1 up to depth 2.8 and 0 from depth 4.4 onward.
    const Colour albedo = dy > 0 ? Floor_Tile(st, l, hit.T) : Ceiling_Tile(st, l, hit.T);
    // Beyond the last row the light is gone.
    s.C = Lit(st, albedo, hit) * Smoothstep(4.4, 2.8, hit.T);
    return s;
  };
  Render_Picture(out, {View_Left, View_Top, View_Width, View_Height}, sampler);
}

}  // namespace viewart

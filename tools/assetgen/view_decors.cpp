// Decorations standing at the centre of a front cell: an armour statue on a
// plinth, and a flame pedestal whose fire moves through eight frames that loop.
// They are drawn at the face's picture point and reach right and down as far
// as the object needs, within the view.
#include <algorithm>
#include <cmath>

#include "view_families.h"
#include "view_shapes.h"

namespace viewart {

namespace {

// Pi is used to turn the loop phase into an angle and to set the flute count on the pedestal
// shaft.
constexpr double Pi = 3.14159265358979;
// Every sample that is not emissive is multiplied by this warm tint as well as by the depth light.
const Colour Warm_Light{1.0, 0.93, 0.82};

// Part numbers tag each sample; Render_Decor checks Flame and Embers to decide which samples skip
// the lighting.
enum Decor_Part { Plinth = 1, Steel, Dark_Steel, Leather_Part, Plume, Stone, Bronze, Embers, Flame };

// Right edge is the cell centre plus half_width in pixels, plus one to take in the last pixel,
// clamped to View_Right + 1; e.g. at depth 1.5 the scale is 0.5/96, so 0.18 cells gives
// ceil(34.56) = 35 pixels. Width and height are kept at least 1.
Screen_Rect Decor_Rect(const View_Place& place, double half_width) {
  const Cell_Centre c = Centre_Of(place);
  const int right = std::min(View_Right + 1, static_cast<int>(std::ceil(c.Centre_X + half_width / c.Scale)) + 1);
  const int bottom = std::min(View_Bottom + 1, static_cast<int>(std::lround(c.Floor_Y)) + 1);
  const int x = place.Bitmap.X, y = place.Bitmap.Y;
  return {x, y, std::max(1, right - x), std::max(1, bottom - y)};
}

// Object y is measured from the floor line moved down half a pixel; both shapes start at y = 0, so
// their bottom row meets the floor.
Object_View Decor_View(const View_Place& place) {
  const Cell_Centre c = Centre_Of(place);
  return {c.Centre_X, c.Floor_Y + 0.5, c.Scale};
}

Colour Stone_Block(double x, double y, Vec3 n, double top_y) {
  const double grain = Fbm(x * 60, y * 60, 4001, 3);
  Colour c = Colour{0.6, 0.58, 0.53} * (0.85 + 0.3 * grain);
  if (top_y - y < 0.006) c = c * 1.25;
  return Shine(c, n, 0.08);
}

// A dark factor below 1 tags the sample Dark_Steel; 1 or more, such as the blade's 1.15, stays
// Steel.
Object_Sample Steel_At(Vec3 n, double dark = 1.0) {
  return Paint(Shine(Colour{0.56, 0.59, 0.64} * dark, n, 1.1, 18), dark < 1 ? Dark_Steel : Steel);
}

// Shapes are tested in order and the first that holds the point wins, so each part is drawn in
// front of those tested after it. px is the cell size of one pixel.
Object_Sample Statue(double x, double y, double px) {
  const double ax = std::abs(x);
  // Thin lines are at least 0.7 pixel wide; at depth 3.5, scale 0.0125, this gives 0.00875 instead
  // of 0.004.
  const double line = std::max(0.004, 0.7 * px);
  // Hands on the sword's grip, in front of everything.
  for (const double side : {-1.0, 1.0}) {
    if (In_Ellipse(x, y, side * 0.02, 0.352, 0.026, 0.022))
      return Steel_At(Sphere_Normal((x - side * 0.02) / 0.026, (y - 0.352) / 0.022), 0.85);
  }
  // The sword, point down on the plinth.
  if (In_Ellipse(x, y, 0, 0.395, 0.014, 0.014))
    return Steel_At(Sphere_Normal(x / 0.014, (y - 0.395) / 0.014));
  if (ax <= 0.0075 && y > 0.33 && y <= 0.385)
    return Paint(Colour{0.3, 0.18, 0.1} * (0.7 + 0.5 * Cylinder_Normal(x / 0.0075).Z), Leather_Part);
  // end is 0 inside |x| = 0.05 and reaches 1 at the guard's tips, tilting the normal outward to
  // round them.
  if (ax <= 0.062 && y > 0.318 && y <= 0.334) {
    const double end = std::max(0.0, (ax - 0.05) / 0.012);
    return Steel_At({end * (x > 0 ? 1 : -1), (y - 0.326) / 0.016, 0.7});
  }
  // The blade tapers from nothing at its point, y = 0.085, to full width at y = 0.12; the
  // half-line minimum keeps the point visible in far rows.
  const double blade = 0.0095 * std::clamp((y - 0.085) / 0.035, 0.0, 1.0);
  if (ax <= std::max(blade, line * 0.5) && y > 0.085 && y <= 0.318) {
    return Steel_At({x > 0 ? 0.5 : -0.5, 0, 0.85}, ax < 0.0015 ? 1.15 : 1.0);
  }
  // Arms: shoulder to elbow to hand.
  for (const double side : {-1.0, 1.0}) {
    double along = 0;
    // Upper arm runs shoulder to elbow, forearm elbow to the hands; the elbow ellipse is tested
    // first inside the band so it shows as a rounded cop.
    const double upper = Segment_Distance(x, y, side * 0.108, 0.505, side * 0.112, 0.42, &along);
    const double fore = Segment_Distance(x, y, side * 0.112, 0.42, side * 0.03, 0.356);
    if (std::min(upper, fore) <= 0.026) {
      const double d = std::min(upper, fore) / 0.026;
      const double sign = upper < fore ? (x - side * 0.11 > 0 ? 1 : -1) : (y - 0.39 > 0 ? 0.5 : -0.5);
      if (In_Ellipse(x, y, side * 0.112, 0.42, 0.028, 0.024))
        return Steel_At(Sphere_Normal((x - side * 0.112) / 0.028, (y - 0.42) / 0.024));
      // d is the distance as a fraction of the arm's radius, so the normal's depth falls off like
      // a tube's: d = 0.6 gives 0.8.
      return Steel_At({sign * d, 0.2, std::sqrt(std::max(0.0, 1 - d * d))}, 0.92);
    }
  }
  // Helmet with its plume.
  if (In_Ellipse(x, y, 0.012, 0.688, 0.032, 0.024) && y > 0.672) {
    const double streak = 0.8 + 0.2 * std::sin(x * 600 + y * 200);
    return Paint(Colour{0.72, 0.1, 0.08} * streak * (0.7 + 0.5 * (y - 0.672) / 0.04), Plume);
  }
  // crown is the dome above 0.625, joined to the box below it.
  const bool crown = In_Ellipse(x, y, 0, 0.625, 0.043, 0.05) && y > 0.625;
  if ((ax <= 0.043 && y > 0.555 && y <= 0.625) || crown) {
    if (std::abs(y - 0.615) < std::max(0.0045, 0.6 * px) && ax < 0.034) return Paint(Colour{0.03, 0.03, 0.04}, Dark_Steel);
    // Breathing holes: 0.008-cell cells on the helmet's right side, dark in their first 35%
    // vertically and 40% horizontally.
    if (x > 0.008 && x < 0.03 && y > 0.575 && y < 0.6 && std::fmod((y - 0.575) / 0.008, 1.0) < 0.35 &&
        std::fmod((x - 0.008) / 0.008, 1.0) < 0.4)
      return Paint(Colour{0.05, 0.05, 0.06}, Dark_Steel);
    const double ridge = ax < 0.003 ? 0.35 : 0.0;
    return Steel_At({x / 0.05 - ridge, crown ? (y - 0.625) / 0.05 : 0.0, 0.8});
  }
  // Pauldrons, in layered plates.
  for (const double side : {-1.0, 1.0}) {
    if (In_Ellipse(x, y, side * 0.098, 0.512, 0.056, 0.04) && y > 0.48) {
      // Plates 0.017 high counted down from 0.552; the last 15% of each is darkened to show the
      // overlap.
      const double lame = std::fmod((0.552 - y) / 0.017, 1.0);
      return Steel_At(Sphere_Normal((x - side * 0.098) / 0.056, (y - 0.512) / 0.04), lame > 0.85 ? 0.6 : 1.0);
    }
  }
  if (ax <= 0.045 && y > 0.525 && y <= 0.56) return Steel_At(Cylinder_Normal(x / 0.05), 0.85);
  // Breastplate, widest at the chest, with a raised middle ridge.
  if (y > 0.35 && y <= 0.53) {
    // Half-width grows from 0.085 at y = 0.35 to 0.1 at 0.47, then narrows to 0.095 at 0.53; e.g.
    // y = 0.41 gives 0.0925.
    const double half = y < 0.47 ? 0.085 + 0.015 * (y - 0.35) / 0.12 : 0.1 - 0.005 * (y - 0.47) / 0.06;
    if (ax <= half) {
      const double ridge = ax < 0.004 ? 1.2 : 1.0;
      if (std::abs(y - 0.4) < line * 0.6) return Steel_At(Cylinder_Normal(x / half), 0.6);
      return Steel_At({x / half * 0.9, (y - 0.46) * 2, 0.6}, ridge);
    }
  }
  // Tassets: overlapping plates over the hips.
  if (y > 0.265 && y <= 0.35 && ax <= 0.085 + 0.01 * (0.35 - y) / 0.085) {
    const double lame = std::fmod((0.35 - y) / 0.024, 1.0);
    return Steel_At(Cylinder_Normal(x / 0.1), lame > 0.82 ? 0.55 : 0.95);
  }
  // Legs with knee cops, and the feet.
  for (const double side : {-1.0, 1.0}) {
    if (In_Ellipse(x, y, side * 0.05, 0.2, 0.03, 0.022))
      return Steel_At(Sphere_Normal((x - side * 0.05) / 0.03, (y - 0.2) / 0.022));
    const double d = Segment_Distance(x, y, side * 0.046, 0.1, side * 0.05, 0.27);
    if (d <= 0.027) return Steel_At(Cylinder_Normal((x - side * 0.048) / 0.027), 0.9);
    if (In_Ellipse(x, y, side * 0.048, 0.092, 0.04, 0.018) && y > 0.08)
      return Steel_At(Sphere_Normal((x - side * 0.048) / 0.04, (y - 0.092) / 0.018), 0.85);
  }
  // The plinth.
  if (ax <= 0.178 && y > 0.06 && y <= 0.085) return Paint(Stone_Block(x, y, {0, 0.5, 0.85}, 0.085), Plinth);
  if (ax <= 0.16 && y >= 0 && y <= 0.06) {
    // Only the outer 0.01 of each side tilts its normal, bevelling the block's edges.
    const Vec3 n{ax > 0.15 ? (x > 0 ? 0.6 : -0.6) : 0.0, 0, 0.8};
    return Paint(Stone_Block(x, y, n, 0.06) * 0.85, Plinth);
  }
  return {};
}

// Rising noise that comes back to itself after the eighth frame.
double Loop_Noise(double x, double y, double phase) {
  // At phase 1 the second term equals the first at phase 0, and the blend moves fully onto it, so
  // frame 8 would match frame 0 and frames 0..7 loop.
  const double rise = 1.6;
  const double a = Fbm(x, y - rise * phase, 5001, 3);
  const double b = Fbm(x, y - rise * (phase - 1), 5001, 3);
  return a * (1 - phase) + b * phase;
}

Object_Sample Pedestal(double x, double y, int frame) {
  const double ax = std::abs(x);
  const double phase = frame / 8.0;
  const double angle = 2 * Pi * phase;
  // The flame.
  const double base = 0.405, height = 0.26;
  // f is 0 at the bowl's embers and 1 at the flame's tip, 0.26 cells higher.
  const double f = (y - base) / height;
  if (f > -0.05 && f < 1.05) {
    const double sway = 0.018 * f * std::sin(angle + f * 4.5);
    // Width is 0.088 at the base, bulges by up to 1.175 at mid height (about 0.062 at f = 0.5) and
    // closes to 0 at the tip.
    const double width = 0.088 * std::pow(std::max(0.0, 1 - f), 0.75) * (1 + 0.7 * f * (1 - f));
    const double n = Loop_Noise(x * 28, y * 16, phase);
    const double reach = width * (0.5 + 0.9 * n);
    const double d = std::abs(x - sway);
    if (d < reach && f > 0) {
      const double q = 1 - d / reach;  // 1 in the middle, 0 at the edge
      // Hotter toward the middle and lower down: q = 1, f = 0.2 clamps to 1, a pale core; q = 0.2,
      // f = 0.8 gives -0.07, clamped to 0, deep red.
      const double heat = std::clamp(q * 1.2 - f * 0.7 + 0.25, 0.0, 1.0);
      Colour c = Mix(Colour{0.85, 0.2, 0.04}, Colour{1.0, 0.62, 0.12}, Smoothstep(0.1, 0.5, heat));
      c = Mix(c, Colour{1.0, 0.96, 0.72}, Smoothstep(0.55, 0.9, heat));
      return Paint(c, Flame);
    }
  }
  const double flicker = 0.9 + 0.1 * std::sin(angle * 2 + 1);
  // Fire light is full at the bowl's rim, y = 0.42, and fades linearly to nothing at y = 0.26.
  const double glow = std::max(0.0, 1 - (0.42 - y) / 0.16) * flicker;
  const Colour fire_light = Colour{0.45, 0.24, 0.06} * glow;
  // Embers in the bowl, the bronze bowl, then the stone.
  if (ax <= 0.1 && y > 0.4 && y <= 0.418) {
    const double ember = Noise(x * 220, y * 220 + frame * 0.7, 5002);
    return Paint(Mix(Colour{0.6, 0.1, 0.03}, Colour{1, 0.55, 0.1}, ember), Embers);
  }
  // Embers are tested first so they cover the bowl's top; the bowl is the lower half of an ellipse
  // whose centre is the rim, brightened over its last 0.012.
  if (ax <= 0.125 && y > 0.35 && y <= 0.42 && In_Ellipse(x, y, 0, 0.42, 0.125, 0.07)) {
    Colour c = Shine(Colour{0.62, 0.4, 0.18}, Sphere_Normal(x / 0.125, (y - 0.42) / 0.07), 0.8, 14);
    if (y > 0.408) c = c * 1.2;
    return Paint(c + fire_light, Bronze);
  }
  const auto stone = [&](Vec3 n, double top) { return Paint(Stone_Block(x, y, n, top) + fire_light * 0.6, Stone); };
  if (ax <= 0.1 && y > 0.33 && y <= 0.35) return stone({0, 0.3, 0.9}, 0.35);
  // The capital narrows from 0.085 at its top to 0.055 at y = 0.3, meeting the shaft's width.
  if (ax <= 0.085 && y > 0.3 && y <= 0.33) {
    const double k = (0.33 - y) / 0.03;
    if (ax <= 0.085 - 0.03 * k) return stone(Cylinder_Normal(x / 0.085), 0.33);
  }
  if (ax <= 0.055 && y > 0.06 && y <= 0.3) {
    // Fluted shaft.
    Vec3 n = Cylinder_Normal(x / 0.055);
    // 3.5 cosine cycles across the half-width push the normal sideways to carve flutes.
    const double flute = std::cos(x / 0.055 * Pi * 3.5);
    n.X += 0.35 * flute * (x > 0 ? 1 : -1);
    return stone(n, 0.3);
  }
  if (ax <= 0.085 && y > 0.04 && y <= 0.06) return stone({0, 0.3, 0.9}, 0.06);
  if (ax <= 0.1 && y >= 0 && y <= 0.04) return stone({ax > 0.09 ? (x > 0 ? 0.5 : -0.5) : 0, 0, 0.85}, 0.04);
  return {};
}

void Render_Decor(const View_Place& place, double half_width, const Object_Shader& shader,
                  bool emissive_flame, Image& out) {
  // Light is taken at the cell's centre depth; with emissive_flame, flame and embers keep their
  // own colour at every depth.
  const double light = Depth_Light(place.Ahead + 0.5);
  const Object_Shader lit = [shader, light, emissive_flame](double x, double y) {
    Object_Sample s = shader(x, y);
    if (!(emissive_flame && (s.Part == Flame || s.Part == Embers))) s.C = s.C * Warm_Light * light;
    return s;
  };
  Render_Picture(out, Decor_Rect(place, half_width), Object_Sampler(Decor_View(place), lit));
}

}  // namespace

void Render_Statue(const View_Place& place, Image& out) {
  // The cell scale serves as the size of one pixel, which sets the statue's minimum line widths.
  const double px = Centre_Of(place).Scale;
  Render_Decor(place, 0.18, [px](double x, double y) { return Statue(x, y, px); }, false, out);
}

void Render_Flame_Pedestal(const View_Place& place, int frame, Image& out) {
  Render_Decor(place, 0.13, [frame](double x, double y) { return Pedestal(x, y, frame); }, true, out);
}

}  // namespace viewart

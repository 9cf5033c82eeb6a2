// Items lying in alcoves, drawn once per object row and standing on the shelf
// line (the bitmap's bottom edge), centred: lockpicking tools, a small healing
// potion, a gold key, a copper key, a small mana potion.
#include <algorithm>
#include <cmath>

#include "view_families.h"
#include "view_shapes.h"

namespace viewart {

namespace {

enum Item_Part { Body = 1, Glass, Liquid, Cork, Shine_Spot, Metal, Leather, Strap };

// The item pictures of a row, at the row's centre item point.
constexpr Screen_Rect Item_Rect[] = {{}, {156, 149, 80, 35}, {171, 151, 50, 22}, {181, 151, 30, 14}};

// A line at least one pixel wide.
double Thick(double cells, double px) { return std::max(cells, 0.55 * px); }

Object_Sample Key(double x, double y, double px, bool gold) {
  // Leaning a little against the back of the alcove.
  const double lean = gold ? 0.16 : -0.16;
  const double kx = x * std::cos(lean) - (y - 0.01) * std::sin(lean);
  const double ky = x * std::sin(lean) + (y - 0.01) * std::cos(lean) + 0.01;
  const Colour tone = gold ? Colour{0.98, 0.76, 0.22} : Colour{0.86, 0.47, 0.26};
  const double shaft = Thick(0.0065, px);
  const double bow_y = 0.098;
  bool in = false;
  Vec3 n{0, 0, 1};
  if (gold) {
    const double r = std::hypot(kx, ky - bow_y);
    if (r <= 0.026 && r >= Thick(0.011, px)) {
      in = true;
      const double mid = (0.026 + 0.011) / 2, half = (0.026 - 0.011) / 2;
      const double k = (r - mid) / half;
      n = {k * kx / r, k * (ky - bow_y) / r, std::sqrt(std::max(0.0, 1 - k * k))};
    }
  } else {
    const double d = std::abs(kx) + std::abs(ky - bow_y);
    if (d <= 0.03 && d >= Thick(0.012, px) * 1.2) {
      in = true;
      n = {kx > 0 ? 0.4 : -0.4, ky > bow_y ? 0.4 : -0.4, 0.82};
    }
  }
  if (!in && std::abs(kx) <= shaft && ky >= 0.0 && ky <= 0.075) {
    in = true;
    n = Cylinder_Normal(kx / shaft);
  }
  // The collar under the bow and the bit at the foot.
  if (!in && std::abs(kx) <= shaft * 1.9 && ky > 0.066 && ky < 0.076) in = true;
  if (!in && kx > 0 && kx <= 0.028 && ky >= 0.0 && ky <= 0.03) {
    const bool notch = kx > 0.016 && ky > 0.011 && ky < 0.019;
    in = !notch;
    n = {0.2, ky > 0.015 ? 0.3 : -0.3, 0.9};
  }
  if (!in) return {};
  return Paint(Shine(tone, n, 0.9, 16), Metal);
}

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
  if (In_Ellipse(x, y, -0.012, cy + 0.013, 0.007, 0.009)) return Paint(Colour{1, 0.96, 0.92}, Shine_Spot);
  if (rim > 0.86) return Paint(Shine(Colour{0.42, 0.1, 0.1}, n, 0.4), Glass);
  if (y > cy + 0.014) return Paint(Shine(Colour{0.5, 0.55, 0.58}, n, 0.6), Glass);
  return Paint(Shine(Colour{0.86, 0.08, 0.1}, n, 0.5), Liquid);
}

Object_Sample Tall_Vial(double x, double y, double px) {
  const double w = 0.019, neck = Thick(0.008, px);
  if (In_Ellipse(x, y, 0, 0.113, Thick(0.011, px), Thick(0.011, px)))
    return Paint(Shine(Colour{0.55, 0.75, 1.0}, Sphere_Normal(x / 0.011, (y - 0.113) / 0.011), 0.8), Cork);
  if (std::abs(x) <= neck && y > 0.085 && y <= 0.104)
    return Paint(Shine(Colour{0.55, 0.6, 0.66}, Cylinder_Normal(x / neck), 0.7), Glass);
  // Shoulders narrowing into the neck.
  const double shoulder = y > 0.075 ? w - (w - neck) * (y - 0.075) / 0.01 : w;
  if (y < 0 || y > 0.085 || std::abs(x) > shoulder) return {};
  // Rounded foot.
  if (y < 0.008 && Sq((std::abs(x) - (w - 0.008)) / 0.008) + Sq((y - 0.008) / 0.008) > 1 &&
      std::abs(x) > w - 0.008)
    return {};
  const Vec3 n = Cylinder_Normal(x / w);
  if (x > -0.012 && x < -0.007 && y > 0.02 && y < 0.07) return Paint(Colour{0.92, 0.95, 1}, Shine_Spot);
  if (std::abs(x) > w * 0.84) return Paint(Shine(Colour{0.1, 0.14, 0.4}, n, 0.4), Glass);
  if (y > 0.068) return Paint(Shine(Colour{0.5, 0.56, 0.62}, n, 0.6), Glass);
  return Paint(Shine(Colour{0.16, 0.34, 0.95}, n, 0.6), Liquid);
}

Object_Sample Lockpicks(double x, double y, double px) {
  // Three picks standing out of a leather roll.
  const double w = Thick(0.0032, px);
  struct Pick {
    double X0, X1, Top;
  };
  const Pick picks[] = {{-0.016, -0.034, 0.098}, {0.0, 0.002, 0.112}, {0.016, 0.03, 0.094}};
  for (int i = 0; i < 3; ++i) {
    const Pick& p = picks[i];
    double along = 0;
    const double d = Segment_Distance(x, y, p.X0, 0.02, p.X1, p.Top, &along);
    bool in = d <= w;
    // Hooked, raked and diamond tips.
    const double tx = x - p.X1, ty = y - p.Top;
    if (i == 0 && Segment_Distance(tx, ty, 0, 0, 0.008, 0.004) <= w) in = true;
    if (i == 1 && std::abs(tx) <= 0.006 && ty > -0.018 && ty < 0 &&
        std::fmod(-ty / 0.006, 1.0) < 0.45)
      in = in || std::abs(tx) <= 0.006 * std::fmod(-ty / 0.006, 1.0) / 0.45;
    if (i == 2 && std::abs(tx) + std::abs(ty + 0.002) <= Thick(0.006, px)) in = true;
    if (in) return Paint(Shine(Colour{0.72, 0.74, 0.78}, Cylinder_Normal(0.3), 0.8), Metal);
  }
  if (In_Box(x, y, -0.045, 0, 0.045, 0.03) &&
      !(std::abs(x) > 0.037 && Sq((std::abs(x) - 0.037) / 0.008) + Sq((y - 0.015) / 0.015) > 1)) {
    const Vec3 n{0, (y - 0.015) / 0.018, std::sqrt(std::max(0.0, 1 - Sq((y - 0.015) / 0.018)))};
    if (std::abs(x - 0.022) < Thick(0.005, px))
      return Paint(Shine(Colour{0.3, 0.18, 0.09}, n, 0.1), Strap);
    const double stitch = std::fmod((x + 0.05) / 0.008, 1.0);
    Colour c = Colour{0.52, 0.32, 0.16};
    if (std::abs(y - 0.026) < 0.0015 && stitch < 0.5) c = Colour{0.75, 0.65, 0.45};
    return Paint(Shine(c, n, 0.15), Leather);
  }
  return {};
}

}  // namespace

void Render_Alcove_Item(int item, int row, Image& out) {
  const Screen_Rect rect = Item_Rect[row];
  const Object_View view{rect.X + rect.W / 2.0, static_cast<double>(rect.Y + rect.H), Scale_At(row)};
  const double px = view.Cells_Per_Pixel;
  const double light = Depth_Light(row + 0.15) * 0.92;
  const Object_Shader shader = [item, px, light](double x, double y) {
    Object_Sample s;
    switch (item) {
      case 2: s = Lockpicks(x, y, px); break;
      case 3: s = Round_Potion(x, y, px); break;
      case 4: s = Key(x, y, px, true); break;
      case 5: s = Key(x, y, px, false); break;
      default: s = Tall_Vial(x, y, px); break;
    }
    s.C = s.C * light;
    return s;
  };
  Render_Picture(out, rect, Object_Sampler(view, shader));
}

}  // namespace viewart

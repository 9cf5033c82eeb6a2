// Doors in their frames, the No_Button overlays and the door mechanism.
//
// A door frame stands across its cell at mid-depth: two pillars and a lintel
// on the front plane, a reveal behind them, and the leaf in the reveal, which
// rises into the lintel over the frames a (closed) to e (open). The button sits
// on the right pillar; the overlay is that pillar's front without it, and since
// the pillar's look depends only on its offset from the cell centre, one overlay
// fits every position of a row.
#include <algorithm>
#include <cmath>

#include "view_families.h"

namespace viewart {

namespace {

constexpr double Lintel_Bottom = -0.12;
constexpr double Reveal = 0.1;
constexpr int Part_Frame = 0;
constexpr int Part_Button = 1;
constexpr int Part_Lintel = 2;

double Square(double v) { return v * v; }

// The front of the frame at offset x from the cell centre (cells) and height
// yv. The button's place is a part of its own with or without the button, so
// the pixels around it come out the same in the door and in its overlay.
struct Frame_Shape {
  double Inner;   // the pillars' inner edges, either side of the centre
  Face_Rect Button;
  explicit Frame_Shape(int row) : Inner(Right_Pillar(row).Inner), Button(Door_Button(row)) {}
};

Colour Frame_Front(const Set_Style& st, const Frame_Shape& shape, double x, double yv, bool with_button,
                   int& part) {
  const double h = yv - Ceiling_Yv;
  const double inner = shape.Inner;
  part = Part_Frame;
  const Face_Rect& b = shape.Button;
  if (x >= b.L0 && x < b.L1 && yv >= b.Y0 && yv < b.Y1) {
    part = Part_Button;
    if (with_button) {
      const double fu = (x - b.L0) / (b.L1 - b.L0), fv = (yv - b.Y0) / (b.Y1 - b.Y0);
      // A plate with a round knob in the middle.
      const double r = std::sqrt(Square((fu - 0.5) / 0.42) + Square((fv - 0.5) / 0.3));
      const double edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
      if (r < 1) {
        const Colour knob = st.Dungeon ? Colour{0.55, 0.62, 0.42} : Colour{0.85, 0.16, 0.1};
        const double lit = 1.25 - 0.6 * r + (fu < 0.45 && fv < 0.45 ? 0.35 : 0.0);
        return knob * lit;
      }
      const Colour plate = st.Dungeon ? Colour{0.38, 0.3, 0.2} : Colour{0.8, 0.62, 0.26};
      return plate * (edge < 0.12 ? 0.55 : 1.0);
    }
  }
  if (h < Lintel_Bottom - Ceiling_Yv) {
    part = Part_Lintel;
    const double from_bottom = Lintel_Bottom - yv;
    if (st.Dungeon) {
      // A heavy beam with iron straps.
      Colour c = Planks(st, h * 3 + 0.2, x, 0.6, 100) * 0.85;
      if (std::abs(std::abs(x) - 0.3) < 0.025) c = Iron(st, x, h, 101) * 0.9;
      if (from_bottom < 0.01) c = c * 0.7;
      return c;
    }
    Colour c = Dressed_Stone(st, x, h, 102);
    // Carved border and a keystone.
    const double border = std::min(from_bottom, h);
    if (std::abs(border - 0.02) < 0.005) c = c * 0.7;
    if (std::abs(x) < 0.05 && from_bottom > 0.012) c = c * 1.1;
    if (std::abs(std::abs(x) - 0.05) < 0.004 && from_bottom > 0.012) c = c * 0.65;
    if (from_bottom < 0.008) c = c * 1.2;
    return c;
  }
  // Pillars: blocks of alternating height, a joint at the inner edge.
  const double px = std::abs(x);
  const double course = st.Dungeon ? 0.1 : 0.085;
  const int k = static_cast<int>(std::floor(h / course));
  const double lh = h / course - k;
  const bool right = x > 0;
  Colour c = Dressed_Stone(st, px + (right ? 3 : 0), h, 103 + static_cast<std::uint32_t>(k));
  c = c * (0.88 + 0.22 * Hash01(k, right, st.Seed + 104)) * (st.Dungeon ? 0.72 : 1.0);
  const double joint = std::min(lh, 1 - lh) * course;
  if (joint < (st.Dungeon ? 0.007 : 0.004)) c = st.Mortar * 1.1;
  else if (lh < 0.12) c = c * 1.15;
  else if (lh > 0.88) c = c * 0.75;
  if (px - inner < 0.01) c = c * 1.15;  // the lit edge of the opening
  if (0.5 - px < 0.006) c = c * 0.7;
  return c;
}

// The leaf: x from the cell centre, hb cells above its bottom edge.
Shaded Leaf(const Set_Style& st, int kind, double x, double hb, double width) {
  const double u = (x + width / 2) / width;  // 0..1 across the opening
  if (kind == 1) {
    Colour c;
    bool on_band = false;
    for (const double band : {0.09, 0.47}) {
      const double d = std::abs(hb - band);
      if (d < 0.028) {
        on_band = true;
        c = Iron(st, u, hb, 111) * (d > 0.02 ? 0.6 : 1.0);
        // Rivets along the band.
        const double rx = std::fmod(u * 9, 1.0) - 0.5;
        if (Square(rx / 0.16) + Square((hb - band) / 0.012) < 1) c = c * 1.5;
      }
    }
    if (!on_band) c = Planks(st, u * width, hb, 0.085, 110);
    // A ring handle in the middle.
    const double ring = std::sqrt(Square((u - 0.62) * width) + Square(hb - 0.3));
    if (std::abs(ring - 0.03) < 0.006) c = Iron(st, u, hb, 112) * 1.3;
    if (hb < 0.008) c = c * 0.6;
    return Shaded(c, 0);
  }
  if (!st.Dungeon) {
    // Portcullis: a grid of bars, points along the bottom.
    const double bars = u * 10 + 0.5;
    const double bx = std::abs(bars - std::round(bars));
    const bool vertical = bx < 0.16 && bars > 0.7 && bars < 10.3;
    const double hy = (hb - 0.06) / 0.12;
    const bool horizontal = hb > 0.06 && std::abs(hy - std::round(hy)) < 0.1;
    if (vertical && hb < 0.06 && bx > 0.16 * hb / 0.06) return Shaded::None();
    if (!vertical && !horizontal) return Shaded::None();
    const double round = vertical ? 1 - Square(bx / 0.16) : 0.6;
    return Shaded(Iron(st, u, hb, 113) * (0.45 + 0.8 * round), 1);
  }
  // Prison bars between flat straps.
  const double bars = u * 12 + 0.5;
  const double bx = std::abs(bars - std::round(bars));
  const bool vertical = bx < 0.14 && bars > 0.7 && bars < 12.3;
  const bool strap = hb < 0.025 || std::abs(hb - 0.1) < 0.014 || std::abs(hb - 0.5) < 0.014;
  if (strap) {
    Colour c = Iron(st, u, hb, 114) * 0.85;
    if (std::abs(bars - std::round(bars)) < 0.1) c = c * 1.4;
    return Shaded(c, 2);
  }
  if (!vertical) return Shaded::None();
  return Shaded(Iron(st, u, hb, 115) * (0.4 + 0.85 * (1 - Square(bx / 0.14))), 1);
}

Scene Door_Scene(const Set_Style& st, int kind, const View_Place& place, double open) {
  Scene scene;
  const int row = place.Ahead;
  const double c = place.Right;
  const double td = row + 0.5;
  const double inner = Right_Pillar(row).Inner;
  const int frame = scene.Add_Material([&st, shape = Frame_Shape(row), c](const Hit& hit) {
    int part = 0;
    const Colour albedo = Frame_Front(st, shape, hit.L - c, hit.Yv, true, part);
    return Shaded(Lit(st, albedo, hit), part);
  });
  const int reveal = scene.Add_Material([&st](const Hit& hit) {
    const double depth_in = hit.T - std::floor(hit.T) - 0.5;
    return Shaded(Lit(st, Dressed_Stone(st, hit.T * 2 + hit.L, hit.Yv, 120), hit) *
                  (0.55 - 1.5 * depth_in));
  });
  const int front = scene.Add_Front(td, c - 0.5, c + 0.5, Ceiling_Yv, Floor_Yv, frame);
  scene.Cut(front, c - inner, c + inner, Lintel_Bottom, Floor_Yv);
  scene.Add_Side(c + inner, td, td + Reveal, Lintel_Bottom, Floor_Yv, -1, reveal);
  scene.Add_Side(c - inner, td, td + Reveal, Lintel_Bottom, Floor_Yv, 1, reveal);
  scene.Add_Level(Lintel_Bottom, c - inner, c + inner, td, td + Reveal, 1, reveal);
  if (open < 1) {
    const double bottom = Floor_Yv - open * (Floor_Yv - Lintel_Bottom);
    const double width = 2 * inner;
    const int leaf = scene.Add_Material([&st, kind, c, bottom, width](const Hit& hit) {
      Shaded s = Leaf(st, kind, hit.L - c, bottom - hit.Yv, width);
      if (!s.Clear) s.C = Lit(st, s.C, hit);
      return s;
    });
    scene.Add_Front(td + Reveal / 2, c - inner, c + inner, Lintel_Bottom - 0.2, bottom, leaf);
    if (kind == 1 && bottom < 0) {
      const int edge = scene.Add_Material([&st](const Hit& hit) {
        return Shaded(Lit(st, Planks(st, hit.L, hit.T, 0.085, 110) * 0.7, hit));
      });
      scene.Add_Level(bottom, c - inner, c + inner, td + Reveal / 2, td + Reveal / 2 + 0.03, 1, edge);
    }
  }
  return scene;
}

const View_Place& Row_Centre(int row) {
  static const char* const codes[] = {"04", "04", "10", "15"};
  return *Find_Place(codes[row]);
}

}  // namespace

void Render_Door(const std::string& set, int kind, const View_Place& place, char frame, Image& out) {
  const double open = (frame - 'a') * 0.25;
  const Scene scene = Door_Scene(Style_Of(set), kind, place, open);
  Render_Picture(out, Door_Rect(place), scene.As_Sampler());
}

void Render_No_Button(const std::string& set, int row, Image& out) {
  const Set_Style& st = Style_Of(set);
  Scene scene;
  const int frame = scene.Add_Material([&st, shape = Frame_Shape(row)](const Hit& hit) {
    int part = 0;
    const Colour albedo = Frame_Front(st, shape, hit.L, hit.Yv, false, part);
    return Shaded(Lit(st, albedo, hit), part);
  });
  scene.Add_Front(Row_Centre(row).Ahead + 0.5, -0.5, 0.5, Ceiling_Yv, Floor_Yv, frame);
  Render_Picture(out, No_Button_Rect(row), scene.As_Sampler());
}

void Render_Door_Mech(const std::string& set, Image& out) {
  const Set_Style& st = Style_Of(set);
  Scene scene;
  // The leaf's iron-shod edge hangs out of a slot in the ceiling, between two
  // riveted rails, straight over the party's head toward the far end of the cell.
  const int slot = scene.Add_Material([](const Hit&) { return Shaded(Colour{0.03, 0.025, 0.02}); });
  const int rail = scene.Add_Material([&st](const Hit& hit) {
    const double along = hit.T * 10 - std::floor(hit.T * 10);
    const bool rivet = std::abs(along - 0.5) < 0.12 && std::abs(std::abs(hit.L) - 0.04) < 0.006;
    return Shaded(Lit(st, Iron(st, hit.L * 4, hit.T * 4, 130), hit) * (rivet ? 2.4 : 1.5), rivet ? 1 : 0);
  });
  const int edge = scene.Add_Material([&st](const Hit& hit) {
    const double along = hit.T * 8 - std::floor(hit.T * 8);
    const bool stud = std::abs(along - 0.5) < 0.15 && std::abs(hit.L) < 0.006;
    return Shaded(Lit(st, Iron(st, hit.L * 4, hit.T * 3, 131), hit) * (stud ? 2.6 : 1.9), stud ? 1 : 0);
  });
  const double leaf_low = Ceiling_Yv + 0.03;
  scene.Add_Level(leaf_low, -0.014, 0.014, 0.0, 1.0, 1, edge);
  scene.Add_Level(Ceiling_Yv, -0.03, 0.03, 0.0, 1.0, 1, slot);
  scene.Add_Level(Ceiling_Yv, -0.05, -0.03, 0.0, 1.0, 1, rail);
  scene.Add_Level(Ceiling_Yv, 0.03, 0.05, 0.0, 1.0, 1, rail);
  Render_Picture(out, {180, 76, 32, 14}, scene.As_Sampler());
}

}  // namespace viewart

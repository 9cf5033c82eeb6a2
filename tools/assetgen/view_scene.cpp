// The picture sampler and the panel ray caster.
#include "view_scene.h"

#include <algorithm>
#include <cmath>

#include "interleaved.h"

namespace viewart {

namespace {

// Sample offsets inside a pixel (a rotated grid around its screen point); the
// first two lie on opposite sides, the last two are taken only where those
// disagree with the centre.
constexpr double Sub_X[] = {-0.125, 0.125, 0.375, -0.375};
constexpr double Sub_Y[] = {-0.375, 0.375, -0.125, 0.125};
// The largest channel difference, on the 0..1 scale, at which an extra sample still counts as
// matching the centre. If the first two extra samples both match, the last two are skipped.
constexpr double Calm = 0.05;

// The largest of the three channel differences, so a single channel that differs strongly is
// enough to spoil calm.
double Difference(Colour a, Colour b) {
  return std::max(std::abs(a.R - b.R), std::max(std::abs(a.G - b.G), std::abs(a.B - b.B)));
}

// Keeps exact pixel boundaries (x 68 is inside [68, 324)) stable under rounding.
constexpr double Eps = 1e-9;

// Packs to 0xRRGGBB, each channel clamped to 0..1 and rounded: 0.5 becomes 128.
std::uint32_t Pack(Colour c) {
  const auto channel = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  return channel(c.R) << 16 | channel(c.G) << 8 | channel(c.B);
}

// An inclusive range test, widened by Eps on both sides.
bool Within(double v, double lo, double hi) { return v >= lo - Eps && v <= hi + Eps; }

}  // namespace

// The inverse of Pack for in-range values: 0xFF8000 gives (1, about 0.502, 0).
Colour From_Rgb(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

void Render_Picture(Image& out, const Screen_Rect& rect, const Sampler& sample) {
  // A fresh image. A pixel whose centre sample misses is never set and keeps its initial value.
  out = Image(rect.W, rect.H);
  const auto rows = [&](int first, int step) {
    for (int py = first; py < rect.H; py += step)
      for (int px = 0; px < rect.W; ++px) {
        const double x = rect.X + px, y = rect.Y + py;
        const Sample centre = sample(x, y, -1);
        if (!centre.Hit) continue;
        Colour sum = centre.C;
        int count = 1;
        bool calm = true;
        for (int k = 0; k < 4; ++k) {
          // Samples 2 and 3 are skipped when samples 0 and 1 stayed within Calm of the centre. A
          // sample that missed, or fell on another surface, leaves calm unchanged.
          if (k == 2 && calm) break;
          const Sample s = sample(x + Sub_X[k], y + Sub_Y[k], centre.Surface);
          if (!s.Hit || s.Surface != centre.Surface) continue;
          calm = calm && Difference(s.C, centre.C) < Calm;
          sum = sum + s.C;
          ++count;
        }
        // Averages only the samples on the centre's surface: with three matching samples each
        // weighs 1/3.
        out.Set(px, py, Pack(sum * (1.0 / count)));
      }
  };
  // Rows are independent: share them out between threads, interleaved so
  // that busy and empty rows spread evenly.
  Run_Interleaved(Worker_Count(rect.W * rect.H / 1024), rows);
}

// Returns the index that panels carry in their Material field.
int Scene::Add_Material(Material m) {
  materials_.push_back(std::move(m));
  return static_cast<int>(materials_.size()) - 1;
}

// Returns the panel index that Cut and the Surface numbers use.
int Scene::Add(const Panel& p) {
  panels_.push_back(p);
  // Seen only from the side its normal points to; the eye is at L = 0, Yv = 0.
  panels_.back().Seen = p.Plane == Axis::Depth || -p.At * p.Facing > 0;
  // A Depth panel's scale is the same on every ray, so it is computed once here. Other panels
  // store 0 and get their scale per ray in Shade.
  scales_.push_back(p.Plane == Axis::Depth ? Scale_At(p.At) : 0.0);
  return static_cast<int>(panels_.size()) - 1;
}

int Scene::Add(Axis plane, double at, double a0, double a1, double b0, double b1, int facing,
               int material) {
  Panel p;
  p.Plane = plane;
  p.At = at;
  p.A0 = a0, p.A1 = a1, p.B0 = b0, p.B1 = b1;
  p.Facing = facing;
  p.Material = material;
  return Add(p);
}

int Scene::Add_Front(double t, double l0, double l1, double y0, double y1, int material) {
  // Front faces are given facing -1 along the depth.
  return Add(Axis::Depth, t, l0, l1, y0, y1, -1, material);
}

int Scene::Add_Side(double l, double t0, double t1, double y0, double y1, int facing,
                    int material) {
  return Add(Axis::Lateral, l, t0, t1, y0, y1, facing, material);
}

int Scene::Add_Level(double yv, double l0, double l1, double t0, double t1, int facing,
                     int material) {
  return Add(Axis::Height, yv, l0, l1, t0, t1, facing, material);
}

void Scene::Cut(int panel, double a0, double a1, double b0, double b1) {
  Panel& p = panels_[panel];
  // A second Cut on the same panel replaces the first hole.
  p.Holed = true;
  p.HA0 = a0, p.HA1 = a1, p.HB0 = b0, p.HB1 = b1;
}

Sample Scene::Shade(double x, double y) const {
  // dx, dy give the ray's direction in pixels: the point at scale s along it lies at L = dx s and
  // Yv = dy s.
  const double dx = x - Centre_X, dy = y - Horizon_Y;
  // Every panel the ray meets, nearest first (a see-through part passes it on).
  struct Meet {
    double S;
    int Panel;
  };
  Meet meets[32];
  int count = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const Panel& p = panels_[i];
    if (!p.Seen) continue;
    double s = 0, a = 0, b = 0;
    switch (p.Plane) {
      case Axis::Depth:
        s = scales_[i];
        a = dx * s, b = dy * s;
        break;
      case Axis::Lateral:
        // A ray with no lateral component never meets a Lateral plane.
        if (std::abs(dx) < 1e-12) continue;
        // Solves L = dx s for the plane's L: a wall at L = 0.5 seen at dx = 100 is met at s =
        // 0.005.
        s = p.At / dx;
        a = Depth_At(s), b = dy * s;
        break;
      case Axis::Height:
        if (std::abs(dy) < 1e-12) continue;
        s = p.At / dy;
        a = dx * s, b = Depth_At(s);
        break;
    }
    // A scale of zero or less means the plane lies behind the eye along this ray.
    if (s <= 0) continue;
    if (!Within(a, p.A0, p.A1) || !Within(b, p.B0, p.B1)) continue;
    // Points inside the hole let the ray pass on to panels behind it. The hole is half-open in a
    // and closed in b.
    if (p.Holed && a >= p.HA0 - Eps && a < p.HA1 - Eps && Within(b, p.HB0, p.HB1)) continue;
    // An insertion sort by scale, where a smaller scale is nearer. The array holds 32 meets; once
    // it is full, each new meet is sorted in starting from the last slot and overwrites what was
    // there.
    int at = count < 32 ? count++ : 31;
    while (at > 0 && meets[at - 1].S > s) {
      meets[at] = meets[at - 1];
      --at;
    }
    meets[at] = {s, static_cast<int>(i)};
  }
  // A Clear material passes the ray on to the next meet.
  for (int k = 0; k < count; ++k) {
    const Sample sample =
        Shade_At(panels_[meets[k].Panel], meets[k].Panel, meets[k].S, dx, dy);
    if (sample.Hit) return sample;
  }
  return {};
}

Sample Scene::Shade_At(const Panel& p, int panel, double scale, double dx, double dy) const {
  Hit hit;
  hit.Scale = scale;
  hit.L = p.Plane == Axis::Lateral ? p.At : dx * scale;
  hit.Yv = p.Plane == Axis::Height ? p.At : dy * scale;
  hit.T = p.Plane == Axis::Depth ? p.At : Depth_At(scale);
  hit.Plane = p.Plane;
  hit.Facing = p.Facing;
  hit.Panel = panel;
  const Shaded shaded = materials_[p.Material](hit);
  Sample sample;
  if (shaded.Clear) return sample;
  sample.Hit = true;
  // The panel and the part are packed as panel * 64 + part, so Shade_Surface recovers the panel
  // only while parts stay below 64: panel 3, part 2 gives 194.
  sample.Surface = panel * 64 + shaded.Part;
  sample.C = shaded.C;
  return sample;
}

Sample Scene::Shade_Surface(double x, double y, int surface) const {
  const int panel = surface / 64;
  const Panel& p = panels_[panel];
  const double dx = x - Centre_X, dy = y - Horizon_Y;
  double s = scales_[panel];
  // Recomputes the scale for this ray but skips the extent, hole and Seen tests, so sub-samples
  // just past an edge still shade the same plane. Shade_At can still return Clear.
  if (p.Plane == Axis::Lateral) s = std::abs(dx) < 1e-12 ? 0 : p.At / dx;
  if (p.Plane == Axis::Height) s = std::abs(dy) < 1e-12 ? 0 : p.At / dy;
  if (s <= 0) return {};
  return Shade_At(p, panel, s, dx, dy);
}

Sampler Scene::As_Sampler() const {
  return [this](double x, double y, int surface) {
    // A negative surface asks for a fresh ray cast; any other value samples that surface again.
    return surface < 0 ? Shade(x, y) : Shade_Surface(x, y, surface);
  };
}

}  // namespace viewart

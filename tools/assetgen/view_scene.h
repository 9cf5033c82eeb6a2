// Drawing a view picture: a sampler gives the colour at a screen point, and the
// picture takes it pixel by pixel with a few extra samples inside each pixel.
// Scenes of axis-aligned panels in (L, Yv, t) answer those samples by casting
// the ray of the point and shading the nearest panel.
#pragma once

#include <functional>
#include <vector>

#include "image.h"
#include "view_geometry.h"

namespace viewart {

struct Colour {
  double R = 0, G = 0, B = 0;
};
inline Colour operator*(Colour c, double k) { return {c.R * k, c.G * k, c.B * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.R * b.R, a.G * b.G, a.B * b.B}; }
inline Colour operator+(Colour a, Colour b) { return {a.R + b.R, a.G + b.G, a.B + b.B}; }
inline Colour Mix(Colour a, Colour b, double k) { return a * (1 - k) + b * k; }
Colour From_Rgb(unsigned rgb);

// What a screen point shows: nothing (key colour), or a colour on a surface.
// The sample at a pixel's screen point decides whether it is opaque and which
// surface it shows; the extra samples inside the pixel ask for that surface
// again (`surface` >= 0) and only those that find it count, so every edge, the
// edge against the key colour included, stays hard.
struct Sample {
  bool Hit = false;
  int Surface = 0;
  Colour C;
};
using Sampler = std::function<Sample(double x, double y, int surface)>;

// Fills out (rect.W x rect.H, placed at rect.X, rect.Y on the screen) from the
// sampler.
void Render_Picture(Image& out, const Screen_Rect& rect, const Sampler& sample);

enum class Axis { Lateral, Height, Depth };

// Where a ray met a panel.
struct Hit {
  double L = 0, Yv = 0, T = 0, Scale = 0;
  Axis Plane = Axis::Depth;
  int Facing = -1;  // the normal's sign along the plane's axis
  int Panel = -1;
};

// A rectangle on a plane of constant L, Yv or t, with an optional hole.
// The extent runs over the other two axes in the order L, Yv, t: a Lateral
// panel spans (t, Yv), a Height panel (L, t), a Depth panel (L, Yv).
struct Panel {
  Axis Plane = Axis::Depth;
  double At = 0;
  double A0 = 0, A1 = 0, B0 = 0, B1 = 0;
  int Facing = -1;
  int Material = 0;
  bool Holed = false;
  double HA0 = 0, HA1 = 0, HB0 = 0, HB1 = 0;  // the hole: HA0 <= a < HA1, HB0 <= b <= HB1
  bool Seen = true;  // false when the eye is behind it
};

// What a material shows at a hit: a colour on one of its parts (parts keep
// hard edges between them), or nothing, so that the ray goes on behind.
struct Shaded {
  Colour C;
  int Part = 0;
  bool Clear = false;
  Shaded(Colour c, int part = 0) : C(c), Part(part) {}
  static Shaded None() {
    Shaded s(Colour{});
    s.Clear = true;
    return s;
  }
};
using Material = std::function<Shaded(const Hit&)>;

class Scene {
 public:
  int Add_Material(Material m);
  int Add(const Panel& p);
  int Add(Axis plane, double at, double a0, double a1, double b0, double b1, int facing, int material);
  // Front face of depth t: L in [l0, l1], Yv in [y0, y1], facing the eye.
  int Add_Front(double t, double l0, double l1, double y0, double y1, int material);
  // A wall along depth at lateral l: t in [t0, t1], Yv in [y0, y1]; facing is
  // the side the normal points to (+1 right, -1 left).
  int Add_Side(double l, double t0, double t1, double y0, double y1, int facing, int material);
  // A horizontal panel at height yv: L in [l0, l1], t in [t0, t1].
  int Add_Level(double yv, double l0, double l1, double t0, double t1, int facing, int material);
  // Cuts a hole into a panel (one per panel).
  void Cut(int panel, double a0, double a1, double b0, double b1);

  // The nearest panel on the ray of screen point (x, y) whose material shows.
  // The sample's surface names the panel and the material's part.
  Sample Shade(double x, double y) const;
  // The given surface's panel at (x, y), its extent and holes aside.
  Sample Shade_Surface(double x, double y, int surface) const;
  Sampler As_Sampler() const;

 private:
  Sample Shade_At(const Panel& p, int panel, double scale, double dx, double dy) const;

  std::vector<Panel> panels_;
  std::vector<double> scales_;  // the scale of each Depth panel
  std::vector<Material> materials_;
};

}  // namespace viewart

// Flat objects of the view (decorations, items in alcoves): shapes in cells
// around an anchor on the screen, shaded as if round.
#pragma once

#include <cmath>
#include <functional>

#include "view_scene.h"

namespace viewart {

struct Vec3 {
  double X, Y, Z;
};

// Object coordinates: x right, y up from the anchor, in cells.
struct Object_View {
  double Anchor_X, Anchor_Y;  // screen point of the object's origin
  double Cells_Per_Pixel;     // 1 / (2 hw) at the object's depth
  double X(double sx) const { return (sx - Anchor_X) * Cells_Per_Pixel; }
  double Y(double sy) const { return (Anchor_Y - sy) * Cells_Per_Pixel; }
};

// An object's look at (x, y) in cells: opaque with a colour on a part, or clear.
struct Object_Sample {
  bool Opaque = false;
  int Part = 0;
  Colour C;
};
inline Object_Sample Paint(Colour c, int part) { return {true, part, c}; }

using Object_Shader = std::function<Object_Sample(double x, double y)>;
// The sampler of an object: screen points map to object coordinates.
Sampler Object_Sampler(const Object_View& view, Object_Shader shader);

inline double Sq(double v) { return v * v; }
inline bool In_Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  return Sq((x - cx) / rx) + Sq((y - cy) / ry) <= 1;
}
inline bool In_Box(double x, double y, double x0, double y0, double x1, double y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
// Distance from (x, y) to the segment a-b; `along` gets the position on it (0..1).
double Segment_Distance(double x, double y, double ax, double ay, double bx, double by,
                        double* along = nullptr);

// The normal of a sphere (dx, dy in -1..1 across it) and of an upright cylinder.
Vec3 Sphere_Normal(double dx, double dy);
Vec3 Cylinder_Normal(double dx);
// Torch light from the upper left in front: diffuse plus a highlight of the
// given strength and sharpness.
Colour Shine(Colour base, Vec3 normal, double gloss, double sharpness = 24);

}  // namespace viewart

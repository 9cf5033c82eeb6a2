// Flat objects: sampling and round shading.
#include "view_shapes.h"

#include <algorithm>

namespace viewart {

// The view is captured by copy and the shader is moved in, so the sampler does not depend on its
// arguments afterwards. A sub-sample that asks for a surface counts only where the shader reports
// the same part.
Sampler Object_Sampler(const Object_View& view, Object_Shader shader) {
  return [view, shader = std::move(shader)](double sx, double sy, int surface) {
    const Object_Sample o = shader(view.X(sx), view.Y(sy));
    Sample s;
    if (!o.Opaque || (surface >= 0 && o.Part != surface)) return s;
    s.Hit = true;
    s.Surface = o.Part;
    s.C = o.C;
    return s;
  };
}

double Segment_Distance(double x, double y, double ax, double ay, double bx, double by,
                        double* along) {
  const double vx = bx - ax, vy = by - ay;
  const double len2 = vx * vx + vy * vy;
  // k is the projection onto the segment, clamped to its ends; a zero-length segment uses its
  // start point.
  const double k = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0.0;
  if (along) *along = k;
  return std::hypot(x - ax - k * vx, y - ay - k * vy);
}

Vec3 Sphere_Normal(double dx, double dy) {
  // Points outside the unit disc are clamped onto the rim, which gives z = 0 rather than the root
  // of a negative number.
  const double r2 = std::min(1.0, dx * dx + dy * dy);
  return {dx, dy, std::sqrt(1 - r2)};
}

Vec3 Cylinder_Normal(double dx) {
  dx = std::clamp(dx, -1.0, 1.0);
  return {dx, 0, std::sqrt(1 - dx * dx)};
}

Colour Shine(Colour base, Vec3 n, double gloss, double sharpness) {
  // Light from the upper left, a little in front; the viewer straight ahead.
  const Vec3 light{-0.45, 0.55, 0.7};
  const double len = std::sqrt(Sq(light.X) + Sq(light.Y) + Sq(light.Z));
  const double diffuse = std::max(0.0, (n.X * light.X + n.Y * light.Y + n.Z * light.Z) / len);
  // The half vector between the light and the viewer at (0, 0, 1), used for a Blinn-style
  // highlight.
  const Vec3 half{light.X / len, light.Y / len, light.Z / len + 1};
  const double hl = std::sqrt(Sq(half.X) + Sq(half.Y) + Sq(half.Z));
  const double spec = std::pow(std::max(0.0, (n.X * half.X + n.Y * half.Y + n.Z * half.Z) / hl), sharpness);
  // An ambient 0.3 keeps the side turned from the light visible. The highlight is added, not
  // multiplied, so the result can exceed 1.
  return base * (0.3 + 0.85 * diffuse) + Colour{1, 0.95, 0.85} * (gloss * spec);
}

}  // namespace viewart

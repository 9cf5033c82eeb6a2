// Stairs: the inside of a stair cell seen through its open face. The cell is
// walled on its other sides; its floor and ceiling stay clear so the backdrop
// goes on under and over it. Up: steps rising to a dark opening in the back
// wall. Down: steps falling into a pit behind a stone curb.
#include <algorithm>
#include <cmath>

#include "view_cell_frame.h"
#include "view_families.h"

namespace viewart {

namespace {

constexpr int Steps = 5;

}  // namespace

void Render_Stair(const std::string& set, const View_Place& place, bool up, Image& out) {
  const Set_Style& st = Style_Of(set);
  Scene scene;
  Cell_Frame cell(scene, place);

  const int wall_material = scene.Add_Material([&st, &cell](const Hit& hit) {
    const double in = cell.In(hit), across = cell.Across_Of(hit);
    // Walls along the cell run with `in`; the back wall runs across.
    double u = across + 0.5;
    if (std::abs(std::abs(across) - 0.5) < 1e-6) u = across < 0 ? in : 1 - in;
    return Shaded(Lit(st, Wall_Stone(st, 1, u, hit.Yv - Ceiling_Yv), hit));
  });
  // Steps: treads lit with a bright worn nosing, risers in shadow; the flight
  // darkens where it leads, up into the stairwell or down into the pit.
  const auto fade = [&cell, up](const Hit& hit) {
    return std::exp(up ? -2.2 * std::max(0.0, cell.In(hit) - 0.55) : -7 * std::max(0.0, hit.Yv - Floor_Yv));
  };
  const int steps = scene.Add_Material([&st, &cell, fade](const Hit& hit) {
    const double in = cell.In(hit), across = cell.Across_Of(hit);
    const bool tread = hit.Plane == Axis::Height;
    const Colour c = Dressed_Stone(st, across * 1.5 + 3 * in, hit.Yv * 3 + in, 140) * (tread ? 1.1 : 0.55);
    return Shaded(Lit(st, c, hit) * fade(hit), tread ? 0 : 1);
  });
  const int nosing = scene.Add_Material([&st, &cell, fade](const Hit& hit) {
    const Colour c = Dressed_Stone(st, cell.Across_Of(hit) * 3, cell.In(hit), 141) * 1.35;
    return Shaded(Lit(st, c, hit) * fade(hit), 2);
  });
  const int dark = scene.Add_Material([](const Hit& hit) {
    return Shaded(Colour{0.02, 0.018, 0.014} * (1.0 + 0.8 * std::max(0.0, 0.3 - std::abs(hit.Yv))), 3);
  });

  cell.Along(-0.5, 0, 1, Ceiling_Yv, Floor_Yv, wall_material);
  cell.Along(0.5, 0, 1, Ceiling_Yv, Floor_Yv, wall_material);

  constexpr double Nosing = 0.012;
  if (up) {
    const double rise = 0.1, first = 0.1, run = 0.17;
    const double top = Floor_Yv - Steps * rise;
    // The back wall opens above the top step into the dark stairwell, and the
    // ceiling over the upper steps is open into it too.
    const double hole[] = {-0.36, 0.36, Ceiling_Yv, top};
    cell.Across(1, -0.5, 0.5, Ceiling_Yv, Floor_Yv, wall_material, hole);
    cell.Level(Ceiling_Yv, 0.62, 1, -0.5, 0.5, 1, dark);
    cell.Across(1.6, -0.5, 0.5, Ceiling_Yv - 0.5, Floor_Yv, dark);
    cell.Along(-0.36, 1, 1.6, Ceiling_Yv, top, dark);
    cell.Along(0.36, 1, 1.6, Ceiling_Yv, top, dark);
    for (int k = 0; k < Steps + 3; ++k) {
      const double at = first + k * run;
      const double y1 = Floor_Yv - k * rise, y0 = y1 - rise;
      const double half = at < 1 ? 0.5 : 0.36;
      const double next = std::min(at + run, at < 1 ? 1.0 : 1.6);
      cell.Across(at, -half, half, y0, y1, steps);
      cell.Level(y0, at, at + Nosing, -half, half, -1, nosing);
      cell.Level(y0, at + Nosing, next, -half, half, -1, steps);
    }
  } else {
    // The eye stands too high and far to see into a pit in front of it, so
    // the flight starts at the pit's far edge and steps down toward the open
    // face: treads and risers both turn to the eye. Low parapets flank it.
    const double i0 = 0.06, i1 = 0.96, half = 0.38, drop = 0.06, wall = 0.05, height = 0.1;
    const double run = (i1 - i0) / (Steps + 1);
    cell.Across(1, -0.5, 0.5, Ceiling_Yv, Floor_Yv, wall_material);
    const double pit[] = {i0, i1, -half, half};
    cell.Level(Floor_Yv, 0.02, 0.99, -half - wall, half + wall, -1, steps, pit);
    const double bottom = Floor_Yv + (Steps + 3) * drop;
    for (const double side : {-1.0, 1.0}) {
      cell.Along(side * half, i0, i1, Floor_Yv - height, bottom, steps);
      cell.Level(Floor_Yv - height, i0, i1, std::min(side * half, side * (half + wall)),
                 std::max(side * half, side * (half + wall)), -1, nosing);
      cell.Across(i0, std::min(side * half, side * (half + wall)), std::max(side * half, side * (half + wall)),
                  Floor_Yv - height, Floor_Yv, steps);
    }
    cell.Across(i0 + 0.001, -half, half, Floor_Yv, bottom, dark);
    for (int k = 0; k <= Steps; ++k) {
      const double far = i1 - k * run, near = far - run;
      const double yv = Floor_Yv + (k + 1) * drop;
      cell.Level(yv, far - Nosing, far, -half, half, -1, nosing);
      cell.Level(yv, near, far - Nosing, -half, half, -1, steps);
      cell.Across(near, -half, half, yv, yv + drop, steps);
    }
  }
  Render_Picture(out, place.Bitmap, scene.As_Sampler());
}

}  // namespace viewart

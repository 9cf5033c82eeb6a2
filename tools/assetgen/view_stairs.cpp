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

  const int wall = scene.Add_Material([&st, &cell](const Hit& hit) {
    const double in = cell.In(hit), across = cell.Across_Of(hit);
    // Walls along the cell run with `in`; the back wall runs across.
    double u = across + 0.5;
    if (std::abs(std::abs(across) - 0.5) < 1e-6) u = across < 0 ? in : 1 - in;
    return Shaded(Lit(st, Wall_Stone(st, 1, u, hit.Yv - Ceiling_Yv), hit));
  });
  const int stone = scene.Add_Material([&st, &cell](const Hit& hit) {
    const double in = cell.In(hit), across = cell.Across_Of(hit);
    Colour c = Dressed_Stone(st, across + 3 * in, hit.Yv, 140);
    // Worn, lit front edges of the treads; risers a little darker.
    if (hit.Plane == Axis::Height) c = c * 1.08;
    else c = c * 0.82;
    // Deep steps lie in shadow.
    const double deep = std::max(0.0, hit.Yv - Floor_Yv);
    return Shaded(Lit(st, c, hit) * std::exp(-4.0 * deep));
  });
  const int dark = scene.Add_Material([](const Hit& hit) {
    return Shaded(Colour{0.025, 0.02, 0.015} * (1.0 + 0.5 * std::max(0.0, -hit.Yv)));
  });

  cell.Along(-0.5, 0, 1, Ceiling_Yv, Floor_Yv, wall);
  cell.Along(0.5, 0, 1, Ceiling_Yv, Floor_Yv, wall);

  if (up) {
    const double rise = 0.1, first = 0.12, run = 0.17;
    const double top = Floor_Yv - Steps * rise;
    // The back wall opens above the top step into the dark stairwell.
    const double hole[] = {-0.32, 0.32, Ceiling_Yv, top};
    cell.Across(1, -0.5, 0.5, Ceiling_Yv, Floor_Yv, wall, hole);
    cell.Across(1.4, -0.5, 0.5, Ceiling_Yv, Floor_Yv, dark);
    for (int k = 0; k < Steps + 2; ++k) {
      const double at = first + k * run;
      const double y1 = Floor_Yv - k * rise, y0 = y1 - rise;
      const double next = std::min(at + run, k < Steps ? 1.0 : 1.4);
      const double half = k < Steps ? 0.5 : 0.32;
      cell.Across(at, -half, half, y0, y1, stone);
      cell.Level(y0, at, next, -half, half, -1, stone);
    }
    cell.Along(-0.32, 1, 1.4, Ceiling_Yv, top, dark);
    cell.Along(0.32, 1, 1.4, Ceiling_Yv, top, dark);
  } else {
    const double drop = 0.09, i0 = 0.12, i1 = 0.92, half = 0.38, run = (i1 - i0) / Steps;
    cell.Across(1, -0.5, 0.5, Ceiling_Yv, Floor_Yv, wall);
    // The curb around the pit, and the pit's walls.
    const double pit[] = {i0, i1, -half, half};
    cell.Level(Floor_Yv, 0.04, 0.97, -0.46, 0.46, -1, stone, pit);
    const double bottom = Floor_Yv + (Steps + 2) * drop;
    cell.Along(-half, i0, i1, Floor_Yv, bottom, stone);
    cell.Along(half, i0, i1, Floor_Yv, bottom, stone);
    cell.Across(i1, -half, half, Floor_Yv, bottom, dark);
    for (int k = 0; k < Steps; ++k) {
      const double at = i0 + k * run;
      const double yv = Floor_Yv + (k + 1) * drop;
      cell.Level(yv, at, at + run, -half, half, -1, stone);
      cell.Across(at + run, -half, half, yv, yv + drop, stone);
    }
  }
  Render_Picture(out, place.Bitmap, scene.As_Sampler());
}

}  // namespace viewart

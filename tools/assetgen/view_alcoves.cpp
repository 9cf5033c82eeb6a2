// Alcoves: the plain wall of the position with a recess cut into it, its
// opening where the mouse finds it at position 04, a shelf at its bottom.
#include <algorithm>
#include <cmath>

#include "view_cell_frame.h"
#include "view_families.h"

namespace viewart {

namespace {

constexpr double Recess_Depth = 0.26;
// Side walls show the recess at their mid-depth, symmetric.
constexpr double Side_Half_Width = 0.15625;

}  // namespace

void Render_Alcove(const std::string& set, const View_Place& place, Image& out) {
  const Set_Style& st = Style_Of(set);
  Scene scene;
  Cell_Frame cell(scene, place);
  const Face_Rect o = Alcove_Opening(set);
  const double a0 = place.Front ? o.L0 : -Side_Half_Width;
  const double a1 = place.Front ? o.L1 : Side_Half_Width;

  // The wall comes first, so outside the opening it is the plain wall itself.
  const int wall = scene.Add_Material(Plain_Wall(st, place, 1));
  const double hole[] = {a0, a1, o.Y0, o.Y1};
  cell.Across(0, -0.5, 0.5, Ceiling_Yv, Floor_Yv, wall, hole);

  // Seen from the side, the inner face that turns to the eye lies in the
  // recess's shadow all the same.
  const double shadow = (st.Dungeon ? 0.5 : 0.72) * (place.Front ? 1.0 : 0.6);
  const int inner = scene.Add_Material([&st, &cell, shadow](const Hit& hit) {
    const double in = cell.In(hit);
    const Colour c = Dressed_Stone(st, cell.Across_Of(hit) + in, hit.Yv, 150);
    return Shaded(Lit(st, c, hit) * (shadow - 1.2 * in));
  });
  const int back = scene.Add_Material([&st, &cell, a0, a1](const Hit& hit) {
    const double across = cell.Across_Of(hit);
    const double edge = std::min(across - a0, a1 - across);
    Colour c = Wall_Stone(st, 1, across + 0.5, hit.Yv - Ceiling_Yv) * (st.Dungeon ? 0.4 : 0.5);
    c = c * (0.6 + 0.4 * Smoothstep(0.0, 0.06, edge));
    return Shaded(Lit(st, c, hit));
  });
  const int shelf = scene.Add_Material([&st, &cell](const Hit& hit) {
    const double in = cell.In(hit);
    Colour c = Dressed_Stone(st, cell.Across_Of(hit) * 2, in * 2, 151) * (st.Dungeon ? 0.85 : 1.1);
    // The worn front edge catches the light; the back lies in shadow.
    if (in < 0.012) c = c * 1.35;
    c = c * (1.0 - 1.6 * std::max(0.0, in - 0.05));
    return Shaded(Lit(st, c, hit), in < 0.012 ? 1 : 0);
  });
  cell.Across(Recess_Depth, a0, a1, o.Y0, o.Y1, back);
  cell.Along(a0, 0, Recess_Depth, o.Y0, o.Y1, inner);
  cell.Along(a1, 0, Recess_Depth, o.Y0, o.Y1, inner);
  cell.Level(o.Y0, 0, Recess_Depth, a0, a1, 1, inner);
  cell.Level(o.Y1, 0, Recess_Depth, a0, a1, -1, shelf);
  Render_Picture(out, place.Bitmap, scene.As_Sampler());
}

}  // namespace viewart

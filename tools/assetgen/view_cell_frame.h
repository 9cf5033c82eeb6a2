// A cell's own frame, for building what lies behind one of its faces (the
// inside of a stair cell, the recess of an alcove) at any view position.
// "in" runs from the face (0) into the cell (1 is the opposite face); "across"
// runs along the face, -0.5..0.5: left to right for front faces, near to far
// for side faces.
#pragma once

#include <algorithm>
#include <cmath>

#include "view_scene.h"

namespace viewart {

class Cell_Frame {
 public:
  Cell_Frame(Scene& scene, const View_Place& place) : scene_(scene), place_(place) {
    side_ = place.Lateral() < 0 ? -1 : 1;
  }

  // A face across the cell at depth `in`, facing the open face; the hole, if
  // any, is {across0, across1, y0, y1}.
  void Across(double in, double a0, double a1, double y0, double y1, int material,
              const double* hole = nullptr) {
    int p;
    if (place_.Front) p = scene_.Add_Front(place_.Ahead + in, L(a0), L(a1), y0, y1, material);
    else p = scene_.Add_Side(Lat(in), T(a0), T(a1), y0, y1, -side_, material);
    if (!hole) return;
    if (place_.Front) scene_.Cut(p, L(hole[0]), L(hole[1]), hole[2], hole[3]);
    else scene_.Cut(p, T(hole[0]), T(hole[1]), hole[2], hole[3]);
  }
  // A wall of the cell running inward at `across`, facing the cell's inside.
  void Along(double across, double i0, double i1, double y0, double y1, int material) {
    const int facing = across < 0 ? 1 : -1;
    if (place_.Front) scene_.Add_Side(L(across), place_.Ahead + i0, place_.Ahead + i1, y0, y1, facing, material);
    else scene_.Add_Front(T(across), Low(i0, i1), High(i0, i1), y0, y1, material);
  }
  // A level face at height yv, facing up (-1) or down (+1); the hole, if any,
  // is {in0, in1, across0, across1}.
  void Level(double yv, double i0, double i1, double a0, double a1, int facing, int material,
             const double* hole = nullptr) {
    int p;
    if (place_.Front)
      p = scene_.Add_Level(yv, L(a0), L(a1), place_.Ahead + i0, place_.Ahead + i1, facing, material);
    else
      p = scene_.Add_Level(yv, Low(i0, i1), High(i0, i1), T(a0), T(a1), facing, material);
    if (!hole) return;
    if (place_.Front) scene_.Cut(p, L(hole[2]), L(hole[3]), place_.Ahead + hole[0], place_.Ahead + hole[1]);
    else scene_.Cut(p, Low(hole[0], hole[1]), High(hole[0], hole[1]), T(hole[2]), T(hole[3]));
  }

  // Cell coordinates (in, across) of a hit.
  double In(const Hit& hit) const {
    return place_.Front ? hit.T - place_.Ahead : side_ * hit.L - std::abs(place_.Lateral());
  }
  double Across_Of(const Hit& hit) const {
    return place_.Front ? hit.L - place_.Right : hit.T - place_.Ahead - 0.5;
  }

 private:
  double L(double across) const { return place_.Right + across; }
  double T(double across) const { return place_.Ahead + 0.5 + across; }
  double Lat(double in) const { return side_ * (std::abs(place_.Lateral()) + in); }
  double Low(double i0, double i1) const { return std::min(Lat(i0), Lat(i1)); }
  double High(double i0, double i1) const { return std::max(Lat(i0), Lat(i1)); }

  Scene& scene_;
  const View_Place& place_;
  int side_;
};

}  // namespace viewart

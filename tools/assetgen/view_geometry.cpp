// The perspective model: 1/hw is piecewise linear in depth between the
// half-cell steps that the picture points fix.
#include "view_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace viewart {

namespace {

// Depth and half-width at the half-cell steps; beyond them the end slopes go on.
constexpr double Step_Depth[] = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
constexpr double Step_Half_Width[] = {128, 96, 80, 64, 48, 40, 32};
constexpr int Steps = static_cast<int>(std::size(Step_Depth));

double Step_Scale(int i) { return 0.5 / Step_Half_Width[i]; }

const View_Place Places[] = {
    {"01", 0, -1, false, {20, 73, 48, 220}},   {"02", 0, +1, false, {324, 73, 48, 220}},
    {"03", 1, -1, true, {20, 89, 48, 193}},    {"04", 1, 0, true, {68, 89, 256, 193}},
    {"05", 1, +1, true, {324, 89, 48, 193}},   {"06", 1, -1, false, {68, 89, 48, 193}},
    {"07", 1, +1, false, {276, 89, 48, 193}},  {"08", 2, -1, true, {20, 113, 96, 121}},
    {"09", 2, +1, true, {276, 113, 96, 121}},  {"10", 2, 0, true, {116, 113, 160, 121}},
    {"11", 2, -1, false, {116, 113, 32, 121}}, {"12", 2, +1, false, {244, 113, 32, 121}},
    {"13", 3, -2, true, {20, 126, 32, 76}},    {"14", 3, -1, true, {52, 126, 96, 76}},
    {"15", 3, 0, true, {148, 126, 96, 76}},    {"16", 3, +1, true, {244, 126, 96, 76}},
    {"17", 3, +2, true, {340, 126, 32, 76}},   {"18", 2, -2, false, {20, 122, 32, 90}},
    {"19", 2, +2, false, {340, 122, 32, 90}},  {"20", 3, -1, false, {148, 128, 16, 74}},
    {"21", 3, +1, false, {228, 128, 16, 74}},  {"22", 3, -2, false, {52, 126, 48, 76}},
    {"23", 3, +2, false, {298, 126, 42, 76}},
};

// Door points: the top of the door pictures of each object row.
constexpr int Door_Top[] = {0, 105, 121, 137};
// The overlay starts this far right of the cell centre, in pixels, per row.
constexpr int Overlay_Offset[] = {0, 72, 52, 34};
// The door button at each row's centre position, in inclusive screen pixels.
struct Pixel_Box {
  int X0, Y0, X1, Y1;
};
constexpr Pixel_Box Button_Box[] = {
    {0, 0, 0, 0}, {274, 165, 283, 178}, {251, 162, 255, 170}, {231, 158, 233, 163}};

// Face offsets of a screen rectangle (inclusive pixels) on the centre front
// face at the given depth.
Face_Rect Face_Rect_Of_Screen(int x0, int y0, int x1, int y1, double depth) {
  // Pixel x owns the screen span [x - 0.5, x + 0.5): its samples never reach
  // a neighbour's, so a feature covers whole pixels and nothing else.
  const double s = Scale_At(depth);
  return {(x0 - 0.5 - Centre_X) * s, (x1 + 0.5 - Centre_X) * s,
          (y0 - 0.5 - Horizon_Y) * s, (y1 + 0.5 - Horizon_Y) * s};
}

}  // namespace

double Scale_At(double t) {
  int i = 0;
  if (t >= Step_Depth[Steps - 1]) i = Steps - 2;
  else
    while (i < Steps - 2 && t > Step_Depth[i + 1]) ++i;
  const double f = (t - Step_Depth[i]) / (Step_Depth[i + 1] - Step_Depth[i]);
  return Step_Scale(i) + f * (Step_Scale(i + 1) - Step_Scale(i));
}

double Half_Width(double t) { return 0.5 / Scale_At(t); }

double Depth_At(double scale) {
  int i = 0;
  if (scale >= Step_Scale(Steps - 1)) i = Steps - 2;
  else
    while (i < Steps - 2 && scale > Step_Scale(i + 1)) ++i;
  const double f = (scale - Step_Scale(i)) / (Step_Scale(i + 1) - Step_Scale(i));
  return Step_Depth[i] + f * (Step_Depth[i + 1] - Step_Depth[i]);
}

double View_Place::Lateral() const {
  if (Front) return Right;
  return Right > 0 ? Right - 0.5 : Right + 0.5;
}

const View_Place* Find_Place(const std::string& code) {
  for (const auto& place : Places)
    if (code == place.Code) return &place;
  return nullptr;
}

Cell_Centre Centre_Of(const View_Place& place) {
  Cell_Centre c;
  c.Depth = place.Ahead + 0.5;
  c.Scale = Scale_At(c.Depth);
  c.Centre_X = Centre_X + place.Right / c.Scale;
  c.Floor_Y = Horizon_Y + Floor_Yv / c.Scale;
  return c;
}

Screen_Rect Door_Rect(const View_Place& place) {
  const Cell_Centre c = Centre_Of(place);
  const double half = 0.5 / c.Scale;
  const int x0 = std::max(View_Left, static_cast<int>(std::lround(c.Centre_X - half)));
  const int x1 = std::min(View_Right + 1, static_cast<int>(std::lround(c.Centre_X + half)));
  const int y0 = Door_Top[place.Ahead];
  const int y1 = static_cast<int>(std::lround(c.Floor_Y));
  return {x0, y0, x1 - x0, y1 - y0 + 1};
}

Pillar_Span Right_Pillar(int row) {
  const double scale = Scale_At(row + 0.5);
  return {Overlay_Offset[row] * scale, 0.5};
}

Screen_Rect No_Button_Rect(int row) {
  const double scale = Scale_At(row + 0.5);
  const int x = static_cast<int>(Centre_X) + Overlay_Offset[row];
  const int width = static_cast<int>(std::lround(0.5 / scale)) - Overlay_Offset[row];
  const int bottom = static_cast<int>(std::lround(Horizon_Y + Floor_Yv / scale));
  return {x, Door_Top[row], width, bottom - Door_Top[row] + 1};
}

Face_Rect Door_Button(int row) {
  const Pixel_Box& b = Button_Box[row];
  return Face_Rect_Of_Screen(b.X0, b.Y0, b.X1, b.Y1, row + 0.5);
}

Face_Rect Alcove_Opening(const std::string& set) {
  if (set == "03") return Face_Rect_Of_Screen(146, 154, 231, 184, 1.0);
  return Face_Rect_Of_Screen(156, 144, 236, 184, 1.0);
}

Face_Rect Hidden_Button(const std::string& set) {
  if (set == "03") return Face_Rect_Of_Screen(206, 235, 213, 244, 1.0);
  return Face_Rect_Of_Screen(236, 233, 247, 242, 1.0);
}

}  // namespace viewart

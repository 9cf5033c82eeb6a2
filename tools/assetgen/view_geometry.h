// The perspective model of the first-person view: depth, scale and the places
// of the 23 view positions on the screen.
//
// World coordinates, in cells: L across (+ to the right), Yv down (eye 0,
// ceiling -0.25, floor +0.5), t the depth. A screen point (x, y) seen at scale
// s = 1 / (2 hw) lies at L = (x - 196) s, Yv = (y - 153) s; s grows with depth,
// so (L, Yv, s) is an ordinary pinhole space and t is a warped depth on it.
#pragma once

#include <string>

namespace viewart {

constexpr int View_Left = 20;
constexpr int View_Right = 371;  // inclusive
constexpr int View_Top = 73;
constexpr int View_Bottom = 292;  // inclusive
constexpr int View_Width = View_Right - View_Left + 1;
constexpr int View_Height = View_Bottom - View_Top + 1;
constexpr double Centre_X = 196.0;
constexpr double Horizon_Y = 153.0;

constexpr double Ceiling_Yv = -0.25;
constexpr double Floor_Yv = 0.5;

// Half the screen width of one cell at depth t.
double Half_Width(double t);
// The scale s = 1 / (2 hw) at depth t, and its inverse.
double Scale_At(double t);
double Depth_At(double scale);

// A screen rectangle: x, y of its top-left pixel, width and height.
struct Screen_Rect {
  int X = 0, Y = 0, W = 0, H = 0;
  int Right() const { return X + W; }   // exclusive
  int Bottom() const { return Y + H; }  // exclusive
};

// One of the 23 view positions.
struct View_Place {
  const char* Code;  // "01".."23"
  int Ahead;         // 0..3
  int Right;         // -2..+2
  bool Front;        // a front face (else a side face)
  Screen_Rect Bitmap;  // the picture point and the size of every wall picture here

  // Front faces: the lateral centre of the face. Side faces: the lateral of the plane.
  double Lateral() const;
  // The cell's object row (1..3) for front positions; 0 for side positions.
  int Row() const { return Front ? Ahead : 0; }
};

// The place of a position code "01".."23"; nullptr for any other text.
const View_Place* Find_Place(const std::string& code);

// Objects at the cell centre of a front position (doors, decorations, items).
struct Cell_Centre {
  double Depth;     // a + 0.5
  double Scale;     // s at that depth
  double Centre_X;  // screen x of the cell centre
  double Floor_Y;   // screen y of the floor under it
};
Cell_Centre Centre_Of(const View_Place& place);

// The door picture of a front position: the cell's width at mid-depth, from
// the ceiling (never above the door point) to the floor, clipped to the view.
Screen_Rect Door_Rect(const View_Place& place);

// The right pillar of a door frame in object row 1..3, as offsets in cells
// from the cell centre: the No_Button overlay covers exactly this strip.
struct Pillar_Span {
  double Inner, Outer;
};
Pillar_Span Right_Pillar(int row);
// The No_Button overlay of a row: the pillar strip at the row's centre position.
Screen_Rect No_Button_Rect(int row);

// The door button on the right pillar, in cells from the cell centre (L) and
// from the eye (Yv), for object row 1..3. Row 1 is the mouse rectangle.
struct Face_Rect {
  double L0, L1;  // L0 <= L < L1
  double Y0, Y1;  // Y0 <= Yv <= Y1
};
Face_Rect Door_Button(int row);

// The alcove opening of a set ("02", "03") on a face, in face offsets: L from
// the face centre and Yv. Scaled from the mouse rectangle at position 04.
Face_Rect Alcove_Opening(const std::string& set);
// The hidden wall button of a set on the face, as an offset from the face centre.
Face_Rect Hidden_Button(const std::string& set);

}  // namespace viewart

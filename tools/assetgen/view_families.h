// The families of view pictures, each drawn for a graphics set ("02" castle,
// "03" dungeon) and a view position. Render_View_Picture picks one by name.
#pragma once

#include <string>

#include "image.h"
#include "view_geometry.h"
#include "view_scene.h"
#include "view_textures.h"

namespace viewart {

// Face coordinates of a hit on the wall of a place: U across the face as its
// viewer sees it (0..1, left to right), H cells below the ceiling (0..0.75).
struct Face_Point {
  double U, H;
};
Face_Point Face_Of(const View_Place& place, const Hit& hit);
// The face coordinates of an offset rectangle on the face (see Face_Rect).
struct Face_Box {
  double U0, U1, H0, H1;
  bool Holds(const Face_Point& p) const { return p.U >= U0 && p.U < U1 && p.H >= H0 && p.H <= H1; }
};
Face_Box Face_Box_Of(const Face_Rect& r);

// Adds the wall panel of a place; returns the panel number.
int Add_Wall(Scene& scene, const View_Place& place, int material);
// The plain wall (variant 1 or 2) of a set at a place, lit.
Material Plain_Wall(const Set_Style& style, const View_Place& place, int variant);

// Walls (codes 1..6) and backdrops.
void Render_Wall(const std::string& set, int code, const View_Place& place, Image& out);
void Render_Backdrop(const std::string& set, bool mirrored, Image& out);

// Doors: kind 1 or 2, frame letter 'a'..'e'; the No_Button overlay of row 1..3;
// the door mechanism over the party's own cell.
void Render_Door(const std::string& set, int kind, const View_Place& place, char frame, Image& out);
void Render_No_Button(const std::string& set, int row, Image& out);
void Render_Door_Mech(const std::string& set, Image& out);

void Render_Stair(const std::string& set, const View_Place& place, bool up, Image& out);

// Alcoves, and the items in them (item 2..6, object row 1..3).
void Render_Alcove(const std::string& set, const View_Place& place, Image& out);
void Render_Alcove_Item(int item, int row, Image& out);

// The armour statue and the flame pedestal (frame 0..7) at a front position.
void Render_Statue(const View_Place& place, Image& out);
void Render_Flame_Pedestal(const View_Place& place, int frame, Image& out);

}  // namespace viewart

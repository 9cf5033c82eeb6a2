// The editor's pictures, family by family: previews drawn from the game's view
// renderers, the map's top-down tiles and marks, and the window artwork.
#pragma once

#include <string>

#include "image.h"

namespace editorart {

// A picture shrunk by area averaging: the source rectangle (x, y, w, h) to
// width x height, every source pixel weighted by how much of it each target
// pixel covers. The source holds no key colour.
Image Area_Scaled(const Image& src, double x, double y, double w, double h, int width, int height);
// A picture enlarged smoothly (bilinear) to width x height.
Image Smooth_Scaled(const Image& src, int width, int height);

// Previews: what the party sees of a thing one cell ahead, as the game draws
// it, shrunk to the editor's size. Sets "02" (castle) and "03" (dungeon).
Image Wall_Preview(const std::string& set, int code);             // 80 x 59, code 0..6
Image Door_Preview(const std::string& set, int kind, bool button, int height);  // 96 x height
Image Stair_Preview(const std::string& set, bool up);             // 84 x 63
Image Alcove_Preview(const std::string& set);                     // 80 x 59
Image Statue_Preview();                                           // 128 x 96
Image Flame_Preview(int frame);                                   // 128 x 96, frame 0..7
Image Item_Preview(int item);                                     // 32 x 32, item 2..6
Image No_Item_Picture();                                          // 32 x 32
// A corridor view of a set, 352 x 220: the backdrop, the plain side walls of
// the party's cell and of `cells` cells ahead, closed by a wall when `closed`.
Image Corridor_View(const std::string& set, int cells, bool closed);

// Map tiles and marks, 32 x 32 unless said.
Image Floor_Tile();
Image Wall_Tile();
Image Wall_Decor_Tile();
Image Secret_Button_Tile();
Image Fake_Wall_Tile();
Image Door_Tile();
// Stairs up or down; direction 0..3 is N, S, W, E, or -1 for no arrow.
Image Stairs_Tile(bool up, int direction);
Image Alcove_Tile(int direction);
Image Grid_Line(int width, int height);
// The party's start arrow (direction 0..3 N, S, W, E) on black, or its mask.
Image Entry_Arrow(int direction, bool mask);
// The decoration mark: yellow (static) or cyan (animated) on black, or the mask.
enum class Decor_Mark { Static, Animated, Mask };
Image Decor_Tile(Decor_Mark which);

// Window artwork.
Image Save_Background();        // 1044 x 608
Image Properties_Background();  // 1100 x 714
Image Properties_Panel();       // 960 x 587
Image About_Background();       // 664 x 236

}  // namespace editorart

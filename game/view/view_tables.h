// The view's constant tables: the steps and sides of each facing, and the 24 rows
// of the view in drawing order, far to near, with their screen points.
#pragma once

// One row per Facing_Code. Steps are (x, y) changes; x grows east, y south.
struct View_Facing_Row {
  int Ahead_X, Ahead_Y;
  int Right_X, Right_Y;
  int Front_Side;  // the Face_Side seen on a cell straight ahead
  int Left_Side;   // ... on a cell left of the line of sight, looking back at it
  int Right_Side;  // ... on a cell right of it
  int Door_Face_On;  // the Door_Orientation seen face-on
  int Door_Edge_On;  // the Door_Orientation seen edge-on
};

// Indexed by Facing_Code 1..4; row 0 is never used.
inline constexpr View_Facing_Row View_Facing[5] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, -1, +1, 0, 1, 3, 4, 1, 2},  // North
    {0, +1, -1, 0, 2, 4, 3, 1, 2},  // South
    {-1, 0, 0, -1, 3, 2, 1, 2, 1},  // West
    {+1, 0, 0, +1, 4, 1, 2, 2, 1},  // East
};

// Which face of the row's cell is seen.
enum class View_Face { Front, Left, Right, Own_Cell };

// What a row draws, in this order:
//   Side_Face: alcove, wall;
//   All_Six: animated decorations, static decorations, doors (each with its
//            No_Button overlay), stairs, alcoves (each with its items), wall;
//   Door_Mech: the door mechanism over the party's own cell;
//   Near_Side: stair, alcove, wall.
enum class View_Elements { Side_Face, All_Six, Door_Mech, Near_Side };

struct View_Point {
  int X, Y;
};

struct View_Position_Row {
  int Code;  // the View_Position code 1..23 (0 for the party's own cell)
  const char* Name;
  int Ahead, Right;
  View_Face Face;
  View_Elements Elements;
  View_Point Picture;  // every element of the row but doors, overlays and items
  View_Point Door;     // front rows only
  bool Has_No_Button;
  View_Point No_Button;  // its picture is that of the row's distance ahead
  int Item_Row_Code;     // 0 where no items are drawn
  View_Point Item;       // the first item's point; the others spread around it
};

inline constexpr int View_Row_Count = 24;

inline constexpr View_Position_Row View_Positions[View_Row_Count] = {
    // code, name, ahead, right, face, elements, picture, door, overlay?, overlay, item row, item
    {23, "Side_A3_R2", 3, +2, View_Face::Right, View_Elements::Side_Face, {298, 126}, {}, false, {}, 0, {}},
    {22, "Side_A3_L2", 3, -2, View_Face::Left, View_Elements::Side_Face, {52, 126}, {}, false, {}, 0, {}},
    {21, "Side_A3_R1", 3, +1, View_Face::Right, View_Elements::Side_Face, {228, 128}, {}, false, {}, 0, {}},
    {20, "Side_A3_L1", 3, -1, View_Face::Left, View_Elements::Side_Face, {148, 128}, {}, false, {}, 0, {}},
    {13, "Front_A3_L2", 3, -2, View_Face::Front, View_Elements::All_Six, {20, 126}, {20, 137}, true, {70, 137}, 0, {}},
    {17, "Front_A3_R2", 3, +2, View_Face::Front, View_Elements::All_Six, {340, 126}, {316, 137}, false, {}, 0, {}},
    {16, "Front_A3_R1", 3, +1, View_Face::Front, View_Elements::All_Six, {244, 126}, {236, 137}, true, {310, 137}, 15, {276, 151}},
    {14, "Front_A3_L1", 3, -1, View_Face::Front, View_Elements::All_Six, {52, 126}, {76, 137}, true, {150, 137}, 15, {86, 151}},
    {15, "Front_A3_C", 3, 0, View_Face::Front, View_Elements::All_Six, {148, 126}, {156, 137}, true, {230, 137}, 15, {181, 151}},
    {19, "Side_A2_R2", 2, +2, View_Face::Right, View_Elements::Side_Face, {340, 122}, {}, false, {}, 0, {}},
    {18, "Side_A2_L2", 2, -2, View_Face::Left, View_Elements::Side_Face, {20, 122}, {}, false, {}, 0, {}},
    {12, "Side_A2_R1", 2, +1, View_Face::Right, View_Elements::Side_Face, {244, 113}, {}, false, {}, 0, {}},
    {11, "Side_A2_L1", 2, -1, View_Face::Left, View_Elements::Side_Face, {116, 113}, {}, false, {}, 0, {}},
    {8, "Front_A2_L1", 2, -1, View_Face::Front, View_Elements::All_Six, {20, 113}, {20, 121}, true, {120, 121}, 10, {11, 151}},
    {9, "Front_A2_R1", 2, +1, View_Face::Front, View_Elements::All_Six, {276, 113}, {260, 121}, false, {}, 10, {331, 151}},
    {10, "Front_A2_C", 2, 0, View_Face::Front, View_Elements::All_Six, {116, 113}, {132, 121}, true, {248, 121}, 10, {171, 151}},
    {7, "Side_A1_R1", 1, +1, View_Face::Right, View_Elements::Side_Face, {276, 89}, {}, false, {}, 0, {}},
    {6, "Side_A1_L1", 1, -1, View_Face::Left, View_Elements::Side_Face, {68, 89}, {}, false, {}, 0, {}},
    {3, "Front_A1_L1", 1, -1, View_Face::Front, View_Elements::All_Six, {20, 89}, {20, 105}, true, {76, 105}, 0, {}},
    {5, "Front_A1_R1", 1, +1, View_Face::Front, View_Elements::All_Six, {324, 89}, {292, 105}, false, {}, 0, {}},
    {4, "Front_A1_C", 1, 0, View_Face::Front, View_Elements::All_Six, {68, 89}, {100, 105}, true, {268, 105}, 4, {156, 149}},
    {0, "own cell", 0, 0, View_Face::Own_Cell, View_Elements::Door_Mech, {180, 76}, {}, false, {}, 0, {}},
    {1, "Side_A0_L1", 0, -1, View_Face::Left, View_Elements::Near_Side, {20, 73}, {}, false, {}, 0, {}},
    {2, "Side_A0_R1", 0, +1, View_Face::Right, View_Elements::Near_Side, {324, 73}, {}, false, {}, 0, {}},
};

// Where the five items of an alcove lie, as x offsets from the row's first item point.
inline constexpr int Alcove_Item_Offsets[5] = {0, -5, +5, -10, +10};

// The first-person view, drawn from the world tables every frame.
#include "view/first_person_view.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/resource_tables.h"
#include "view/view_ids.h"
#include "view/view_tables.h"

std::string Wallstring;

namespace {

// One row of the view being drawn: its cell on the party's level and the side seen.
struct View_Cell {
  int Level;
  int X, Y;
  int Side;
  std::string_view Set;
  const View_Position_Row* Row;
};

// Visits the records of a table on the row's cell, slots 1..Objects_Per_Level in
// order and never past the end of the level's slots. X and Y compare as signed ints.
template <typename Record, typename Draw>
void For_Each_On_Cell(const Record (&table)[Level_Count][Slot_Count], const View_Cell& cell, Draw draw) {
  const int slots = std::clamp(static_cast<int>(Objects_Per_Level), 0, Slot_Count - 1);
  const Record* level = table[cell.Level];
  for (int slot = 1; slot <= slots; ++slot)
    if (level[slot].X == cell.X && level[slot].Y == cell.Y) draw(level[slot]);
}

void Draw_Picture(std::int32_t id, View_Point at) {
  const Sprite* sprite = Sprite_At(id);
  if (sprite) spr_draw_keyed(sprite, at.X, at.Y);
}

void Draw_Animated_Decors(const View_Cell& cell) {
  For_Each_On_Cell(Animated_Decors, cell, [&](const Animated_Decor& decor) {
    if (!View_Code_Ok(decor.Decor_Code)) return;
    Draw_Picture(View_Id(4).Text(decor.Decor_Code).Code(cell.Row->Code).Number(decor.Frame).Id(),
                 cell.Row->Picture);
  });
}

void Draw_Static_Decors(const View_Cell& cell) {
  For_Each_On_Cell(Static_Decors, cell, [&](const Static_Decor& decor) {
    if (!View_Code_Ok(decor.Decor_Code)) return;
    Draw_Picture(View_Id(4).Text(decor.Decor_Code).Code(cell.Row->Code).Id(), cell.Row->Picture);
  });
}

void Draw_Doors(const View_Cell& cell, int face_on) {
  if (!View_Wallset_Ok(cell.Set)) return;
  const View_Position_Row& row = *cell.Row;
  For_Each_On_Cell(Doors, cell, [&](const Door& door) {
    if (door.Door_Orientation != face_on || door.Door_Kind == "00") return;
    // A kind that is not two digits names no door picture (an empty one would name
    // a stair's), but the door is there: its overlay still shows.
    if (View_Code_Ok(door.Door_Kind))
      Draw_Picture(View_Id(1).Text(cell.Set).Text(door.Door_Kind).Code(row.Code).Number(door.Door_Frame).Id(),
                   row.Door);
    if (row.Has_No_Button && door.Door_Button == 0)
      Draw_Picture(Door_Fixed_Id(cell.Set, row.Ahead), row.No_Button);
  });
}

void Draw_Stairs(const View_Cell& cell) {
  if (!View_Wallset_Ok(cell.Set)) return;
  For_Each_On_Cell(Stairs, cell, [&](const Stair& stair) {
    if (stair.Facing != cell.Side) return;
    Draw_Picture(View_Id(1).Text(cell.Set).Code(cell.Row->Code).Number(stair.Stair_Type).Id(),
                 cell.Row->Picture);
  });
}

void Draw_Alcove_Items(const View_Cell& cell, const Alcove& alcove) {
  const View_Position_Row& row = *cell.Row;
  for (int k = 0; k < 5; ++k) {
    const std::string& item = alcove.Items[k];
    if (item == "00" || !View_Code_Ok(item)) continue;
    Draw_Picture(View_Id(3).Text(item).Code(row.Item_Row_Code).Id(),
                 {row.Item.X + Alcove_Item_Offsets[k], row.Item.Y});
  }
}

void Draw_Alcoves(const View_Cell& cell) {
  if (!View_Wallset_Ok(cell.Set)) return;
  For_Each_On_Cell(Alcoves, cell, [&](const Alcove& alcove) {
    if (alcove.Facing != cell.Side) return;
    Draw_Picture(View_Id(2).Text(cell.Set).Code(cell.Row->Code).Id(), cell.Row->Picture);
    if (cell.Row->Item_Row_Code != 0) Draw_Alcove_Items(cell, alcove);
  });
}

void Draw_Wall(const View_Cell& cell) {
  const Wall_Code_Text& code = Level_Map[cell.Level][cell.X][cell.Y][cell.Side];
  if (code == "00" || !View_Wallset_Ok(cell.Set) || !View_Code_Ok(code.View())) return;
  const int position = cell.Row->Code;
  const char text[7] = {'1',
                        cell.Set[0],
                        cell.Set[1],
                        code.Chars[0],
                        code.Chars[1],
                        static_cast<char>('0' + position / 10),
                        static_cast<char>('0' + position % 10)};
  Wallstring.assign(text, sizeof text);
  Draw_Picture(View_Id(1).Text(cell.Set).Text(code.View()).Code(position).Id(), cell.Row->Picture);
}

// Standing in a door's cell with the door along the line of sight.
void Draw_Door_Mech(const View_Cell& cell, int edge_on) {
  if (!View_Wallset_Ok(cell.Set)) return;
  For_Each_On_Cell(Doors, cell, [&](const Door& door) {
    if (door.Door_Orientation == edge_on) Draw_Picture(Door_Fixed_Id(cell.Set, 4), cell.Row->Picture);
  });
}

}  // namespace

void Draw_View(int facing) {
  if (facing < 1 || facing > 4) return;
  const int level = Party.Level;
  if (level < 1 || level >= Level_Count) return;  // levels 1..50 are played
  const View_Facing_Row& steps = View_Facing[facing];
  const std::string_view set = Current_Wallset;

  for (const View_Position_Row& row : View_Positions) {
    // Party fields come from data; an int holds every sum of them without overflow.
    const int x = Party.X + row.Ahead * steps.Ahead_X + row.Right * steps.Right_X;
    const int y = Party.Y + row.Ahead * steps.Ahead_Y + row.Right * steps.Right_Y;
    if (!Cell_In_Map(x, y)) continue;

    int side = 0;
    switch (row.Face) {
      case View_Face::Front: side = steps.Front_Side; break;
      case View_Face::Left: side = steps.Left_Side; break;
      case View_Face::Right: side = steps.Right_Side; break;
      case View_Face::Own_Cell: break;
    }
    const View_Cell cell{level, x, y, side, set, &row};

    switch (row.Elements) {
      case View_Elements::All_Six:
        Draw_Animated_Decors(cell);
        Draw_Static_Decors(cell);
        Draw_Doors(cell, steps.Door_Face_On);
        Draw_Stairs(cell);
        Draw_Alcoves(cell);
        Draw_Wall(cell);
        break;
      case View_Elements::Near_Side:
        Draw_Stairs(cell);
        Draw_Alcoves(cell);
        Draw_Wall(cell);
        break;
      case View_Elements::Side_Face:
        Draw_Alcoves(cell);
        Draw_Wall(cell);
        break;
      case View_Elements::Door_Mech:
        Draw_Door_Mech(cell, steps.Door_Edge_On);
        break;
    }
  }
}

void Draw_View_North() { Draw_View(North); }
void Draw_View_South() { Draw_View(South); }
void Draw_View_West() { Draw_View(West); }
void Draw_View_East() { Draw_View(East); }

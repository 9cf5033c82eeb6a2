/*
 * Turns each mouse event on the map into an edit of the level tables. Map_Mouse_Move converts
 * pixels to a cell and stores it in Cursor_X and Cursor_Y. It then chooses by layer caption,
 * palette tab and button: paint or clear wall sides, or place or clear the doors, stairs, alcoves
 * and decorations of Current_Level. Placing goes through Slot_For, which keeps one object of a
 * kind per cell, and clearing resets every slot on the cell. The plain wall variant alternates as
 * the cursor crosses cells, so its state carries from one event to the next.
 */
#include "editor/core/map_editing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

using namespace Variables;
using namespace Types;

namespace Map_Editing {

namespace {

constexpr int Left_Button = 1;
constexpr int Right_Button = 2;

bool On_Map(int x, int y) { return x >= 0 && x <= 31 && y >= 0 && y <= 31; }
bool Inside_Ring(int x, int y) { return x >= 1 && x <= 30 && y >= 1 && y <= 30; }

// Only "0" followed by a digit 1..6 is a wall code a combo entry stands for.
std::optional<Code> Entry_Code(int position, int last) {
  // Entry 3 gives "03". A position of 0, a negative one or one past last gives nothing, and the
  // caller then leaves its field as it was.
  if (position < 1 || position > last) return std::nullopt;
  const char text[2] = {'0', static_cast<char>('0' + position)};
  return Code(std::string_view(text, 2));
}

// Option buttons of one group: the facing of the button that is on.
int Facing_Of(bool north, bool south, bool west, bool east) {
  // The first button that is on wins, in north, south, west, east order; 0 means none is on, and
  // callers then keep the previous facing.
  if (north) return 1;
  if (south) return 2;
  if (west) return 3;
  if (east) return 4;
  return 0;
}

void Paint_Cell(const Map_Controls& c) {
  // Unchecked sides take the plain code of the current variant and checked sides take the wall
  // combo's code. A greyed side (2) is left untouched, and so is an unchecked side while the
  // variant is neither 1 nor 2.
  const int checks[4] = {c.North_Side, c.South_Side, c.West_Side, c.East_Side};
  for (int side = 1; side <= 4; ++side) {
    Code& wall = Level_Map[Current_Level][Cursor_X][Cursor_Y][side];
    if (checks[side - 1] == 0) {
      if (Plain_Wall_Variant == 1) wall = "01";
      if (Plain_Wall_Variant == 2) wall = "02";
    } else if (checks[side - 1] == 1) {
      if (const auto code = Entry_Code(c.ImageCombo1, 6)) wall = *code;
    }
  }
}

void Erase_Cell() {
  for (int side = 1; side <= 4; ++side) Level_Map[Current_Level][Cursor_X][Cursor_Y][side] = "00";
}

// Alternates the plain wall code at each new column, else at each new row.
void Alternate_Plain_Wall() {
  // Cursor_X and Last_Cursor_X compare as whole numbers, so an unwritten Last_Cursor_X counts as
  // 0. A move that changes column and row together flips once and records only the column.
  if (int(Cursor_X) != int(Last_Cursor_X)) {
    Plain_Wall_Variant = Plain_Wall_Variant == 1 ? 2 : 1;
    Last_Cursor_X = int(Cursor_X);
  } else if (Cursor_Y != Last_Cursor_Y) {
    Plain_Wall_Variant = Plain_Wall_Variant == 1 ? 2 : 1;
    Last_Cursor_Y = Cursor_Y;
  }
}

// The slot a new object of this kind goes into: none when one already stands
// on the cell (one object of a kind per cell) or when every slot is taken.
template <class Record>
Record* Slot_For(Record (&slots)[Slots]) {
  // Example: slots 1 and 2 hold other cells and slot 3 is free, so slot 3 is returned. The scan
  // still runs to slot 100 after finding a free slot, because a later slot may already hold this
  // cell.
  Record* free_slot = nullptr;
  for (int slot = 1; slot <= Last_Slot; ++slot) {
    Record& r = slots[slot];
    if (r.X == int(Cursor_X) && r.Y == Cursor_Y) return nullptr;
    if (!free_slot && Slot_Free(r)) free_slot = &r;
  }
  return free_slot;
}

template <class Record, class Erase>
void Erase_All(Record (&slots)[Slots], Erase erase) {
  // Clears every slot on the cursor cell, not just the first one, through the erase step of that
  // kind.
  for (int slot = 1; slot <= Last_Slot; ++slot) {
    Record& r = slots[slot];
    if (r.X == int(Cursor_X) && r.Y == Cursor_Y) erase(r);
  }
}

std::optional<Door_Captions> Place_Door(const Map_Controls& c) {
  // With no door kind selected, nothing is placed and no captions are returned.
  if (c.ImageCombo2 < 1) return std::nullopt;
  Door* door = Slot_For(Doors[Current_Level]);
  if (!door) return std::nullopt;
  Door_Captions captions;
  door->X = Cursor_X;
  door->Y = Cursor_Y;
  if (const auto kind = Entry_Code(c.ImageCombo2, 2)) door->Door_Kind = *kind;
  if (c.Horizontal_door) {
    door->Door_Orientation = 1;
    captions.Horizontal_Door_Label = "Horizontal Door";
  }
  if (c.Vertical_door) {
    door->Door_Orientation = 2;
    captions.Horizontal_Door_Label = "Vertical Door";
  }
  // A check state of 2 (greyed) matches neither this test nor the next, so the button field and
  // its caption stay as they were; the same holds for the lock.
  if (c.Door_without_button == 1) {
    door->Door_Button = 0;
    captions.Have_Button_Door_Label = "Without Button";
  }
  if (c.Door_without_button == 0) {
    door->Door_Button = 1;
    captions.Have_Button_Door_Label = "With Button";
  }
  if (c.Locked_door == 1) {
    door->Door_Lock = 5;
    captions.Locked_Door_Label = "Locked Door";
  }
  if (c.Locked_door == 0) {
    door->Door_Lock = 1;
    captions.Locked_Door_Label = "Unlocked Door";
  }
  door->Placed = 1;
  return captions;
}

void Place_Stair(const Map_Controls& c) {
  // A stair needs a stair entry and a destination direction; if either is unset, the call returns
  // before a slot is taken.
  if (c.ImageCombo3 < 1 || c.Destination_Direction < 0) return;
  Stair* stair = Slot_For(Stairs[Current_Level]);
  if (!stair) return;
  stair->X = Cursor_X;
  stair->Y = Cursor_Y;
  if (c.ImageCombo3 == 1 || c.ImageCombo3 == 2) stair->Stair_Type = c.ImageCombo3;
  if (const int facing = Facing_Of(c.Faces_north, c.Faces_south, c.Faces_west, c.Faces_east)) {
    stair->Facing = facing;
  }
  // The destination is read back from the palette's captions, so "07" gives 7.
  stair->Destination_X = Caption_Number(c.stair_map_x_label);
  stair->Destination_Y = Caption_Number(c.stair_map_y_label);
  stair->Destination_Level = Caption_Number(c.destination_level_label);
  // Destination list index 0..3 becomes facing 1..4; for example West (2) gives 3.
  if (c.Destination_Direction <= 3) stair->Destination_Facing = c.Destination_Direction + 1;
}

void Place_Alcove(const Map_Controls& c) {
  const int entries[5] = {c.ImageCombo4, c.ImageCombo5, c.ImageCombo6, c.ImageCombo7, c.ImageCombo8};
  for (int entry : entries) {
    // One item list without a selection refuses the whole alcove.
    if (entry < 1) return;
  }
  Alcove* alcove = Slot_For(Alcoves[Current_Level]);
  if (!alcove) return;
  alcove->X = Cursor_X;
  alcove->Y = Cursor_Y;
  if (const int facing =
          Facing_Of(c.Alcove_Faces_North, c.Alcove_Faces_South, c.Alcove_Faces_West, c.Alcove_Faces_East)) {
    alcove->Facing = facing;
  }
  // Entry 1 is "no item"; the big item "01" has no entry.
  for (int item = 0; item < 5; ++item) {
    if (entries[item] == 1) {
      alcove->Items[item] = "00";
    } else if (const auto code = Entry_Code(entries[item], 6)) {
      alcove->Items[item] = *code;
    }
  }
}

template <class Record>
void Place_Decor(Record (&slots)[Slots], int list_index) {
  // A negative index means no list entry is selected, so nothing is placed.
  if (list_index < 0) return;
  Record* decor = Slot_For(slots);
  if (!decor) return;
  decor->X = Cursor_X;
  decor->Y = Cursor_Y;
  // Entry 0 writes "01"; each list holds one decoration, added by Finish_Start_Up.
  if (list_index == 0) decor->Decor_Code = "01";
}

}  // namespace

int Caption_Number(const std::string& caption) {
  // Leading blanks and one sign are skipped, then digits are read up to the first non-digit.
  // Reading stops once the value passes 32767, so "1234567" gives 123456 and a long caption cannot
  // overflow. "-3" gives -3 and "abc" gives 0.
  std::size_t i = 0;
  while (i < caption.size() && (caption[i] == ' ' || caption[i] == '\t')) ++i;
  bool negative = false;
  if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) negative = caption[i++] == '-';
  long value = 0;
  for (; i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])); ++i) {
    value = value * 10 + (caption[i] - '0');
    if (value > std::numeric_limits<short>::max()) break;  // far beyond any caption
  }
  return static_cast<int>(negative ? -value : value);
}

Map_Edit_Result Map_Mouse_Move(const Map_Mouse_Event& event, const Map_Controls& c) {
  Map_Edit_Result result;
  // A pointer position lies within a screen or two of the picture; the clamp
  // only keeps a wild value from overflowing the conversion.
  const auto cell = [](double pixels) { return static_cast<int>(std::floor(std::clamp(pixels, -1e6, 1e6))); };
  // Each cell is 32 pixels square, and VScroll1 adds the top row: Y 40 with VScroll1 5 gives 1.25
  // + 5, floored to row 6. Flooring sends X -5 to column -1, off the map, where truncation would
  // give 0.
  Cursor_X = cell(event.X / 32);
  Cursor_Y = cell(event.Y / 32 + c.VScroll1);
  // The hover cell is stored first, even when Current_Level is out of range and nothing is edited.
  if (Current_Level < 1 || Current_Level > Last_Level) return result;
  const int x = Cursor_X;
  const int y = Cursor_Y;
  // Button is compared whole, so a move with left and right both held (3) neither paints nor
  // erases.
  const bool left = event.Button == Left_Button;
  const bool right = event.Button == Right_Button;

  if (c.Selected_Layer_Label == "WALLS") {
    switch (c.Tools1_SSTab1) {
      case 0:
        // Painting reaches the ring cells 0 and 31. Erasing and every placement stay inside the
        // ring, so the outer walls can be changed but never cleared.
        if (left && On_Map(x, y)) Paint_Cell(c);
        if (right && Inside_Ring(x, y)) Erase_Cell();
        // Runs on every walls-tab event, with or without a button, so the plain variant keeps
        // flipping as the pointer crosses cells.
        Alternate_Plain_Wall();
        break;
      case 1:
        // Only a door placement reports back: its captions go to the caller for the door preview.
        if (left && Inside_Ring(x, y)) result.Placed_Door = Place_Door(c);
        if (right && Inside_Ring(x, y)) {
          // Resets a door to the start-up defaults, with Door_Lock 1, the unlocked value.
          Erase_All(Doors[Current_Level], [](Door& d) {
            d.X = 0;
            d.Y = 0;
            d.Door_Kind = "01";
            d.Door_Orientation = 1;
            d.Door_Button = 1;
            d.Door_Lock = 1;
          });
        }
        break;
      case 2:
        if (left && Inside_Ring(x, y)) Place_Stair(c);
        if (right && Inside_Ring(x, y)) {
          // Only the position is reset; the stair's other fields stay until a later placement
          // writes them.
          Erase_All(Stairs[Current_Level], [](Stair& s) {
            s.X = 0;
            s.Y = 0;
          });
        }
        break;
      case 3:
        if (left && Inside_Ring(x, y)) Place_Alcove(c);
        if (right && Inside_Ring(x, y)) {
          Erase_All(Alcoves[Current_Level], [](Alcove& a) {
            a.X = 0;
            a.Y = 0;
            for (Code& item : a.Items) item = "00";
          });
        }
        break;
      default:
        break;
    }
  } else if (c.Selected_Layer_Label == "FLOOR") {
    // One generic lambda serves both decoration tables, which share X, Y and Decor_Code.
    const auto erase_decor = [](auto& d) {
      d.X = 0;
      d.Y = 0;
      d.Decor_Code = "00";
    };
    switch (c.Tools2_SSTab1) {
      case 0:
        if (left && Inside_Ring(x, y)) Place_Decor(Static_Decors[Current_Level], c.Static_Decor_List);
        if (right && Inside_Ring(x, y)) Erase_All(Static_Decors[Current_Level], erase_decor);
        break;
      case 1:
        if (left && Inside_Ring(x, y)) Place_Decor(Animated_Decors[Current_Level], c.Animated_Decor_List);
        if (right && Inside_Ring(x, y)) Erase_All(Animated_Decors[Current_Level], erase_decor);
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace Map_Editing

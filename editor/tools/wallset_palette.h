// Filling the walls palette's wall, door and stair lists for one graphics set,
// and naming the selected entries.
#pragma once

#include <QPixmap>
#include <functional>
#include <span>
#include <vector>

#include "editor/core/code.h"
#include "widgets/image_lists.h"

class QComboBox;
class QLabel;
class QWidget;
class Tools1;

// One graphics set's pictures and the names its entries show. The fill and
// the lists' own handlers name some entries differently (a full stop more or
// less); both forms are kept as the author sees them.
struct Set_Palette {
  const ImageList ImageLists::*Walls;
  const ImageList ImageLists::*Doors;
  const ImageList ImageLists::*Doors_No_Button;
  const ImageList ImageLists::*Stairs;
  const char* Alcove_Picture;
  const char* Alcove_Caption;
  const char* Wall_Names[6];          // the full fill
  const char* Clicked_Wall_Names[6];  // the list's handler, and the start-up fill
  const char* Door_Names[2];          // the fill
  const char* Clicked_Door_Names[2];
  const char* Clicked_Door_Names_No_Button[2];
  const char* Stair_Names[2];
};

// The fill and the walls palette's handlers: the castle "02" and the dungeon
// "03"; nullptr for any other set, which the palette offers nothing of.
const Set_Palette* Palette_Of(const Code& set);

// The fill and the list handlers: names entry k of `list` with names[k] and
// gives the focus back; an entry without a name leaves both alone.
void Name_Selected(QComboBox* list, QLabel* caption, std::span<const char* const> names,
                   const std::function<void()>& focus_back);

// The full fill and the alcoves tab: the set's alcove picture and caption.
void Draw_Alcove(Tools1& tools, const Set_Palette& palette);

// The start-up form runs once, for set "02", and keeps the doors tab and the
// alcove as designed; the full form follows every level change.
enum class Palette_Form { Start_Up, Full };

// Start-up (its form, set "02") and the level selector (full form, the level's
// set). Empties the three lists first, so a second call never doubles them;
// `focus` takes the keyboard focus back from the palette.
void Load_Wallset_Palette(Tools1& tools, const Code& set, Palette_Form form, QWidget* focus);

// The palette fills and the door refill: the list gets one picture entry per
// picture of `pictures`, in order, and entry 1 is selected.
void Fill_Image_Combo(QComboBox* list, const std::vector<QPixmap>& pictures);

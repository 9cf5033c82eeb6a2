// Filling the walls palette's wall, door and stair lists for one graphics set,
// and naming the selected entries.
#pragma once

#include <QPixmap>
#include <vector>

#include "editor/core/code.h"

class QComboBox;
class QWidget;
class Tools1;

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

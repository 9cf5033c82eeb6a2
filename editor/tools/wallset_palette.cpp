/*
 * Fills the walls palette for one graphics set from a two-entry table of castle and dungeon
 * pictures and names. Palette_Of picks the table entry through the set's column.
 * Load_Wallset_Palette empties the wall, door and stair lists, refills them with Fill_Image_Combo
 * and then names entry 0 of each through Name_Selected. The full form also shows or hides the door
 * controls and redraws the alcove. The handlers in Tools1 reuse Name_Selected, Draw_Alcove and
 * Fill_Image_Combo for single lists.
 */
#include "tools/wallset_palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>

#include "tools/tools1.h"
#include "widgets/canvas.h"
#include "widgets/model_codes.h"
#include "widgets/tab_control.h"

namespace {

// By set column: the castle, then the dungeon.
const Set_Palette kPalettes[2] = {
    {
        &ImageLists::Wallset02,
        &ImageLists::Doors02,
        &ImageLists::Doors02n,
        &ImageLists::Stairs02,
        "Alcove02",
        "Castle Bricks Alcove.",
        {"Castle Wall 1.", "Castle Wall 2.", "Castle Window.", "Castle Secret Button.",
         "Castle Fake wall.", "Castle Royal Tapestry."},
        {"Castle Wall 1", "Castle Wall 2", "Castle Window", "Castle Secret Button", "Castle Fake wall",
         "Castle Royal Tapestry"},
        {"Castle Bricks Door", "Castle Metal Door"},
        {"Castle Bricks Door.", "Castle Metal Door."},
        {"Castle Bricks Door no button.", "Castle Metal Door no button."},
        {"Castle Stairs UP", "Castle Stairs DOWN"},
    },
    {
        &ImageLists::Wallset03,
        &ImageLists::Doors03,
        &ImageLists::Doors03n,
        &ImageLists::Stairs03,
        "Alcove03",
        "Dungeon Alcove.",
        {"Dungeon Wall 1.", "Dungeon Wall 2.", "Dungeon Drain.", "Dungeon Secret Button.",
         "Dungeon Fake wall.", "Dungeon Tapestry with demon."},
        {"Dungeon Wall 1.", "Dungeon Wall 2.", "Dungeon Drain.", "Dungeon Secret Button.",
         "Dungeon Fake wall.", "Dungeon Tapestry with demon."},
        {"Dungeon Jail Door.", "Dungeon Bronze Door."},
        {"Dungeon Jail Door.", "Dungeon Bronze Door."},
        {"Dungeon Jail Door no button.", "Dungeon Bronze Door no button."},
        {"Dungeon Stairs UP", "Dungeon Stairs DOWN"},
    },
};

// With doors, tab 1 and the door widgets show and Label8 is hidden with empty text. Without doors,
// all of these are reversed and Label8 carries the notice.
void Show_Door_Controls(Tools1& t, bool doors) {
  t.SSTab1->setTabEnabled(1, doors);
  for (QWidget* w : std::initializer_list<QWidget*>{t.ImageCombo2, t.Label5, t.Label6, t.Label7,
                                                    t.selected_door_label, t.Frame1, t.Frame2})
    w->setVisible(doors);
  t.Label8->setVisible(!doors);
  t.Label8->setText(doors ? QString()
                          : QStringLiteral("Forest wallsets not allows any kind of door mechanism "
                                           "in this version."));
  t.Label9->setVisible(doors);
}

}  // namespace

const Set_Palette* Palette_Of(const Code& set) {
  // A negative column means the table has nothing for this set, so every caller gets nullptr and
  // fills nothing.
  const int column = Set_Column(set);
  return column < 0 ? nullptr : &kPalettes[column];
}

void Name_Selected(QComboBox* list, QLabel* caption, std::span<const char* const> names,
                   const std::function<void()>& focus_back) {
  const int entry = list->currentIndex();
  // Also catches the -1 of an empty list. For example, entry 6 against six wall names returns
  // without naming anything and without taking the focus back.
  if (entry < 0 || entry >= static_cast<int>(names.size())) return;
  caption->setText(QString::fromLatin1(names[static_cast<std::size_t>(entry)]));
  focus_back();
}

void Draw_Alcove(Tools1& t, const Set_Palette& palette) {
  const QString alcove = QString::fromLatin1(palette.Alcove_Picture);
  // The same picture as both sources makes an opaque copy, clipped to 80 by 59 pixels.
  t.Alcove_Picture->drawPair(QRect(0, 0, 80, 59), alcove, alcove);
  t.selected_alcove_label->setText(QString::fromLatin1(palette.Alcove_Caption));
}

void Fill_Image_Combo(QComboBox* list, const std::vector<QPixmap>& pictures) {
  // Entries show their pictures whole (the dungeon doors are a row taller).
  if (!pictures.empty()) list->setIconSize(pictures.front().size());
  for (const QPixmap& p : pictures) list->addItem(QIcon(p), QString());
  // Entry 0 ends up current even when the list held entries before the fill.
  if (list->count() > 0) list->setCurrentIndex(0);
}

void Load_Wallset_Palette(Tools1& t, const Code& set, Palette_Form form, QWidget* focus) {
  // Emptied first, so a fill never appends to what a previous one left.
  t.ImageCombo1->clear();
  t.ImageCombo2->clear();
  t.ImageCombo3->clear();
  const Set_Palette* palette = Palette_Of(set);
  // Set "01" in the full form hides the door controls before the palette check, so they stay
  // hidden even when Palette_Of returns nothing for it.
  if (form == Palette_Form::Full && set == "01") Show_Door_Controls(t, false);
  if (!palette) return;

  // Any set with a palette shows the door controls again, undoing an earlier "01".
  if (form == Palette_Form::Full) Show_Door_Controls(t, true);
  const ImageLists& lists = t.Image_Lists;
  // The member pointer picks this set's picture list out of the shared ImageLists.
  Fill_Image_Combo(t.ImageCombo1, lists.*(palette->Walls));
  Fill_Image_Combo(t.ImageCombo2, lists.*(palette->Doors));
  Fill_Image_Combo(t.ImageCombo3, lists.*(palette->Stairs));
  // Captured by value, so `focus` must outlive only these calls.
  const auto focus_back = [focus] { focus->setFocus(); };
  // The start-up form names the walls as the list's handler does.
  Name_Selected(t.ImageCombo1, t.selected_wall_label,
                form == Palette_Form::Start_Up ? palette->Clicked_Wall_Names : palette->Wall_Names,
                focus_back);
  // The names are set after all three fills, so these texts replace any that a list's Click
  // handler set while it was being filled.
  Name_Selected(t.ImageCombo2, t.selected_door_label, palette->Door_Names, focus_back);
  Name_Selected(t.ImageCombo3, t.selected_stair_label, palette->Stair_Names, focus_back);
  // The start-up form keeps the designed alcove and stops here.
  if (form == Palette_Form::Start_Up) return;

  // Cleared first, because an AND/OR pair combines with the pixels already there.
  t.Alcove_Picture->clear();
  Draw_Alcove(t, *palette);
}

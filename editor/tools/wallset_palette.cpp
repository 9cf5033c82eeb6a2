#include "tools/wallset_palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>

#include "mapview/canvas.h"
#include "mapview/image_lists.h"
#include "tools/tab_control.h"
#include "tools/tools1.h"

namespace {

// One set's sources and entry names; the castle carries both forms' names.
struct Set_Palette {
  const ImageList ImageLists::*Walls;
  const ImageList ImageLists::*Doors;
  const ImageList ImageLists::*Stairs;
  const char* Alcove_Picture;
  const char* Alcove_Caption;
  const char* Wall_Names[6];
  const char* Door_Names[2];
  const char* Stair_Names[2];
};

const Set_Palette kCastle = {
    &ImageLists::Wallset02,
    &ImageLists::Doors02,
    &ImageLists::Stairs02,
    "Alcove02",
    "Castle Bricks Alcove.",
    {"Castle Wall 1.", "Castle Wall 2.", "Castle Window.", "Castle Secret Button.",
     "Castle Fake wall.", "Castle Royal Tapestry."},
    {"Castle Bricks Door", "Castle Metal Door"},
    {"Castle Stairs UP", "Castle Stairs DOWN"},
};

const Set_Palette kDungeon = {
    &ImageLists::Wallset03,
    &ImageLists::Doors03,
    &ImageLists::Stairs03,
    "Alcove03",
    "Dungeon Alcove.",
    {"Dungeon Wall 1.", "Dungeon Wall 2.", "Dungeon Drain.", "Dungeon Secret Button.",
     "Dungeon Fake wall.", "Dungeon Tapestry with demon."},
    {"Dungeon Jail Door.", "Dungeon Bronze Door."},
    {"Dungeon Stairs UP", "Dungeon Stairs DOWN"},
};

// The start-up form names the castle walls without the final full stop.
const char* const kCastleStartUpWalls[6] = {"Castle Wall 1",        "Castle Wall 2",
                                            "Castle Window",        "Castle Secret Button",
                                            "Castle Fake wall",     "Castle Royal Tapestry"};

// The caption of the selected entry, or nothing for an entry without a name.
void Name_Selected(QComboBox* list, QLabel* caption, const char* const* names, int count,
                   QWidget* focus) {
  for (int k = 1; k <= count; ++k) {
    if (list->currentIndex() + 1 != k) continue;
    caption->setText(QString::fromLatin1(names[k - 1]));
    focus->setFocus();
  }
}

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

void Fill_Image_Combo(QComboBox* list, const std::vector<QPixmap>& pictures) {
  // Entries show their pictures whole (the dungeon doors are a row taller).
  if (!pictures.empty()) list->setIconSize(pictures.front().size());
  for (const QPixmap& p : pictures) list->addItem(QIcon(p), QString());
  if (list->count() > 0) list->setCurrentIndex(0);
}

void Load_Wallset_Palette(Tools1& t, const Code& set, Palette_Form form, QWidget* focus) {
  // Emptied first, so a fill never appends to what a previous one left.
  t.ImageCombo1->clear();
  t.ImageCombo2->clear();
  t.ImageCombo3->clear();
  const Set_Palette* palette = set == "02" ? &kCastle : set == "03" ? &kDungeon : nullptr;
  if (form == Palette_Form::Full && set == "01") Show_Door_Controls(t, false);
  if (!palette) return;

  if (form == Palette_Form::Full) Show_Door_Controls(t, true);
  const ImageLists& lists = t.Image_Lists;
  Fill_Image_Combo(t.ImageCombo1, lists.*(palette->Walls));
  Fill_Image_Combo(t.ImageCombo2, lists.*(palette->Doors));
  Fill_Image_Combo(t.ImageCombo3, lists.*(palette->Stairs));
  const bool start_up_castle = form == Palette_Form::Start_Up && palette == &kCastle;
  Name_Selected(t.ImageCombo1, t.selected_wall_label,
                start_up_castle ? kCastleStartUpWalls : palette->Wall_Names, 6, focus);
  Name_Selected(t.ImageCombo2, t.selected_door_label, palette->Door_Names, 2, focus);
  Name_Selected(t.ImageCombo3, t.selected_stair_label, palette->Stair_Names, 2, focus);
  if (form == Palette_Form::Start_Up) return;

  t.Alcove_Picture->clear();
  const QString alcove = QString::fromLatin1(palette->Alcove_Picture);
  t.Alcove_Picture->drawPair(QRect(0, 0, 80, 59), alcove, alcove);
  t.selected_alcove_label->setText(QString::fromLatin1(palette->Alcove_Caption));
}

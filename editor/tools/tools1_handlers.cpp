// What the walls palette's own controls do: name the choice, refill the door
// list, switch the preview with the tab and give the focus back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "editor/core/level_tables.h"
#include "main_form.h"
#include "tools/tools1.h"
#include "tools/wallset_palette.h"
#include "widgets/canvas.h"
#include "widgets/combo_click.h"
#include "widgets/image_lists.h"
#include "widgets/number_caption.h"
#include "widgets/tab_control.h"
#include "widgets/up_down.h"

namespace {

// Indexed by a list's entry: entry 0 is the empty slot. Name_Selected gives any index of 6 or more
// no name.
const char* const kItem_Names[6] = {"No Item in this slot", "Lockpicking Tools",
                                    "Small healing potion (1d4)", "Gold Key", "Copper Key",
                                    "Small Mana potion (1d4)"};

}  // namespace

// Must run once, after the palette's controls exist. Until then Frame is null and the tab and
// focus handlers do nothing.
void Tools1::Attach(Main_Form* frame) {
  Frame = frame;
  connect(SSTab1, &Tab_Control::currentChanged, this, &Tools1::SSTab1_Click);
  Connect_Click(ImageCombo1, [this] { ImageCombo1_Click(); });
  Connect_Click(ImageCombo2, [this] { ImageCombo2_Click(); });
  Connect_Click(ImageCombo3, [this] { ImageCombo3_Click(); });
  // k is captured by value, so each of the five lists reports its own 1-based number.
  for (int k = 1; k <= 5; ++k) Connect_Click(Item_Lists[k - 1], [this, k] { Item_List_Click(k); });
  connect(Door_without_button, &QCheckBox::clicked, this, &Tools1::Door_without_button_Click);
  for (QCheckBox* side : {North_Side, South_Side, West_Side, East_Side})
    connect(side, &QCheckBox::clicked, this, &Tools1::Side_Click);
  connect(UpDown1, &UpDown::changed, this, &Tools1::UpDown1_Change);
  connect(UpDown2, &UpDown::changed, this, &Tools1::UpDown2_Change);
  connect(UpDown3, &UpDown::changed, this, &Tools1::UpDown3_Change);
}

const Set_Palette* Tools1::Current_Palette() const {
  // Returns nullptr for a level whose set Palette_Of has no entry for, and every handler below
  // then does nothing.
  return Palette_Of(Variables::Level_Set[Variables::Current_Level]);
}

void Tools1::Give_Focus_Back() {
  if (Frame) Frame->Give_Focus_Back();
}

void Tools1::SSTab1_Click() {
  // currentChanged also fires when code changes the tab, so this guard covers programmatic changes
  // too.
  if (!Frame || Frame->Selected_Layer_Label->text() != QLatin1String("WALLS")) return;
  const int tab = SSTab1->currentIndex();
  // The animated decorations' preview is not among the ones switched here.
  if (tab >= 0 && tab <= 3) Frame->Choose_Preview(tab, 5);
  // Tab 3 also redraws the alcove. The clear comes first because the AND/OR pair combines with
  // whatever pixels are already there.
  if (tab != 3) return;
  Alcove_Picture->clear();
  if (const Set_Palette* palette = Current_Palette()) Draw_Alcove(*this, *palette);
}

void Tools1::ImageCombo1_Click() {
  if (const Set_Palette* palette = Current_Palette())
    Name_Selected(ImageCombo1, selected_wall_label, palette->Clicked_Wall_Names,
                  [this] { Give_Focus_Back(); });
}

void Tools1::ImageCombo2_Click() {
  const Set_Palette* palette = Current_Palette();
  if (!palette) return;
  Name_Selected(ImageCombo2, selected_door_label,
                Door_without_button->isChecked() ? palette->Clicked_Door_Names_No_Button
                                                 : palette->Clicked_Door_Names,
                [this] { Give_Focus_Back(); });
}

void Tools1::ImageCombo3_Click() {
  if (const Set_Palette* palette = Current_Palette())
    Name_Selected(ImageCombo3, selected_stair_label, palette->Stair_Names, [this] { Give_Focus_Back(); });
}

void Tools1::Item_List_Click(int k) {
  // Keeps k inside the five lists, since k - 1 indexes Item_Lists and Item_Labels.
  if (k < 1 || k > 5) return;
  Name_Selected(Item_Lists[k - 1], Item_Labels[k - 1], kItem_Names, [this] { Give_Focus_Back(); });
}

void Tools1::Door_without_button_Click() {
  // The -1 that clear() sends is no Click. The refill's selection of entry 0 then raises
  // ImageCombo2_Click, which names the door by the box's new state.
  ImageCombo2->clear();
  const bool without = Door_without_button->isChecked();
  // Hidden, the tick stays and map editing still reads it.
  Locked_door->setVisible(!without);
  // Refilled, the list names entry 1 (the door chosen after a refill).
  if (const Set_Palette* palette = Current_Palette()) {
    selected_door_label->setText(QString::fromLatin1(
        without ? palette->Clicked_Door_Names_No_Button[0] : palette->Clicked_Door_Names[0]));
    Give_Focus_Back();
    Fill_Image_Combo(ImageCombo2, Image_Lists.*(without ? palette->Doors_No_Button : palette->Doors));
    // Selected_Door_Item counts from 1; for example, 2 selects entry 1.
    ImageCombo2->setCurrentIndex(Variables::Selected_Door_Item - 1);
  }
  // Runs even when the level has no palette, so the focus always leaves the palette.
  Give_Focus_Back();
}

void Tools1::Side_Click() { Give_Focus_Back(); }

// Each spinner's change rewrites only its caption, through Set_Two_Digit_Caption.
void Tools1::UpDown1_Change() { Set_Two_Digit_Caption(destination_level_label, UpDown1->value(), 50); }
void Tools1::UpDown2_Change() { Set_Two_Digit_Caption(stair_map_x_label, UpDown2->value(), 50); }
void Tools1::UpDown3_Change() { Set_Two_Digit_Caption(stair_map_y_label, UpDown3->value(), 50); }

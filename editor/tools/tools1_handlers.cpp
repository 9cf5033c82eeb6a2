// What the walls palette's own controls do: name the choice, refill the door
// list, switch the preview with the tab and give the focus back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "editor/core/level_tables.h"
#include "main_form.h"
#include "mapview/canvas.h"
#include "mapview/image_lists.h"
#include "tools/combo_click.h"
#include "tools/number_caption.h"
#include "tools/tab_control.h"
#include "tools/tools1.h"
#include "tools/up_down.h"

namespace {

void Name_Entry(QComboBox* list, QLabel* caption, std::initializer_list<const char*> names,
                const std::function<void()>& focus_back) {
  int k = 1;
  for (const char* name : names) {
    if (list->currentIndex() + 1 == k) {
      caption->setText(QString::fromLatin1(name));
      focus_back();
    }
    ++k;
  }
}

}  // namespace

void Tools1::Attach(Main_Form* frame) {
  Frame = frame;
  connect(SSTab1, &Tab_Control::currentChanged, this, &Tools1::SSTab1_Click);
  Connect_Click(ImageCombo1, [this] { ImageCombo1_Click(); });
  Connect_Click(ImageCombo2, [this] { ImageCombo2_Click(); });
  Connect_Click(ImageCombo3, [this] { ImageCombo3_Click(); });
  for (int k = 1; k <= 5; ++k) Connect_Click(Item_Lists[k - 1], [this, k] { Item_List_Click(k); });
  connect(Door_without_button, &QCheckBox::clicked, this, &Tools1::Door_without_button_Click);
  for (QCheckBox* side : {North_Side, South_Side, West_Side, East_Side})
    connect(side, &QCheckBox::clicked, this, &Tools1::Side_Click);
  connect(UpDown1, &UpDown::changed, this, &Tools1::UpDown1_Change);
  connect(UpDown2, &UpDown::changed, this, &Tools1::UpDown2_Change);
  connect(UpDown3, &UpDown::changed, this, &Tools1::UpDown3_Change);
}

bool Tools1::Set_Is(const char* set) const {
  return Variables::Level_Set[Variables::Current_Level] == set;
}

void Tools1::Give_Focus_Back() {
  if (Frame) Frame->Give_Focus_Back();
}

void Tools1::SSTab1_Click() {
  if (!Frame || Frame->Selected_Layer_Label->text() != QLatin1String("WALLS")) return;
  for (int tab = 0; tab <= 3; ++tab) {
    if (SSTab1->currentIndex() != tab) continue;
    // The animated decorations' preview is not among the ones switched here.
    for (int i = 0; i <= 4; ++i) {
      QWidget* preview = Frame->Preview(i);
      if (i == tab) {
        preview->show();
        preview->raise();
      } else {
        preview->hide();
      }
    }
    Frame->Preview(tab)->lower();
  }
  if (SSTab1->currentIndex() != 3) return;
  Alcove_Picture->clear();
  const QRect alcove(0, 0, 80, 59);
  if (Set_Is("02")) {
    Alcove_Picture->drawPair(alcove, QStringLiteral("Alcove02"), QStringLiteral("Alcove02"));
    selected_alcove_label->setText(QStringLiteral("Castle Bricks Alcove."));
  }
  if (Set_Is("03")) {
    Alcove_Picture->drawPair(alcove, QStringLiteral("Alcove03"), QStringLiteral("Alcove03"));
    selected_alcove_label->setText(QStringLiteral("Dungeon Alcove."));
  }
}

void Tools1::ImageCombo1_Click() {
  const auto focus = [this] { Give_Focus_Back(); };
  if (Set_Is("02"))
    Name_Entry(ImageCombo1, selected_wall_label,
               {"Castle Wall 1", "Castle Wall 2", "Castle Window", "Castle Secret Button",
                "Castle Fake wall", "Castle Royal Tapestry"},
               focus);
  if (Set_Is("03"))
    Name_Entry(ImageCombo1, selected_wall_label,
               {"Dungeon Wall 1.", "Dungeon Wall 2.", "Dungeon Drain.", "Dungeon Secret Button.",
                "Dungeon Fake wall.", "Dungeon Tapestry with demon."},
               focus);
}

void Tools1::ImageCombo2_Click() {
  const auto focus = [this] { Give_Focus_Back(); };
  if (!Door_without_button->isChecked()) {
    if (Set_Is("02"))
      Name_Entry(ImageCombo2, selected_door_label, {"Castle Bricks Door.", "Castle Metal Door."}, focus);
    if (Set_Is("03"))
      Name_Entry(ImageCombo2, selected_door_label, {"Dungeon Jail Door.", "Dungeon Bronze Door."}, focus);
  }
  if (Door_without_button->isChecked()) {
    if (Set_Is("02"))
      Name_Entry(ImageCombo2, selected_door_label,
                 {"Castle Bricks Door no button.", "Castle Metal Door no button."}, focus);
    if (Set_Is("03"))
      Name_Entry(ImageCombo2, selected_door_label,
                 {"Dungeon Jail Door no button.", "Dungeon Bronze Door no button."}, focus);
  }
}

void Tools1::ImageCombo3_Click() {
  const auto focus = [this] { Give_Focus_Back(); };
  if (Set_Is("02"))
    Name_Entry(ImageCombo3, selected_stair_label, {"Castle Stairs UP", "Castle Stairs DOWN"}, focus);
  if (Set_Is("03"))
    Name_Entry(ImageCombo3, selected_stair_label, {"Dungeon Stairs UP", "Dungeon Stairs DOWN"}, focus);
}

void Tools1::Item_List_Click(int k) {
  if (k < 1 || k > 5) return;
  Name_Entry(Item_Lists[k - 1], Item_Labels[k - 1],
             {"No Item in this slot", "Lockpicking Tools", "Small healing potion (1d4)", "Gold Key",
              "Copper Key", "Small Mana potion (1d4)"},
             [this] { Give_Focus_Back(); });
}

void Tools1::Door_without_button_Click() {
  ImageCombo2->clear();
  // Refills the door list and names entry 1 (the door chosen after a refill).
  const auto refill = [this](const char* caption, const std::vector<QPixmap>& pictures) {
    selected_door_label->setText(QString::fromLatin1(caption));
    Give_Focus_Back();
    if (!pictures.empty()) ImageCombo2->setIconSize(pictures.front().size());
    for (const QPixmap& p : pictures) ImageCombo2->addItem(QIcon(p), QString());
    ImageCombo2->setCurrentIndex(Variables::Selected_Door_Item - 1);
  };
  if (!Door_without_button->isChecked()) {
    Locked_door->show();
    if (Set_Is("02")) refill("Castle Bricks Door.", Image_Lists.Doors02);
    if (Set_Is("03")) refill("Dungeon Jail Door.", Image_Lists.Doors03);
  }
  if (Door_without_button->isChecked()) {
    // Hidden, the tick stays and map editing still reads it.
    Locked_door->hide();
    if (Set_Is("02")) refill("Castle Bricks Door no button.", Image_Lists.Doors02n);
    if (Set_Is("03")) refill("Dungeon Jail Door no button.", Image_Lists.Doors03n);
  }
  Give_Focus_Back();
}

void Tools1::Side_Click() { Give_Focus_Back(); }

void Tools1::UpDown1_Change() { Set_Two_Digit_Caption(destination_level_label, UpDown1->value(), 50); }
void Tools1::UpDown2_Change() { Set_Two_Digit_Caption(stair_map_x_label, UpDown2->value(), 50); }
void Tools1::UpDown3_Change() { Set_Two_Digit_Caption(stair_map_y_label, UpDown3->value(), 50); }

/*
 * Builds the borderless properties frame that edits the party's start level, map X, map Y and
 * facing, and keeps Party_Start and the Properties handlers in step with it. The constructor only
 * lays out and connects the widgets. Form_Load, which runs once, fills the direction list and
 * copies the spinners and the default direction into Party_Start. After that, each spinner change
 * rewrites its two-digit label and reports its value, and each direction choice reports its list
 * index.
 */
#include "tools/adv_properties.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "editor/core/party_start.h"
#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/frame_size.h"
#include "widgets/heading_pair.h"
#include "widgets/number_caption.h"
#include "widgets/up_down.h"
#include "widgets/window_background.h"

namespace {

const QColor kYellow(255, 255, 0);

}  // namespace

Adv_Properties::Adv_Properties(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Adv_Properties"));
  hide();
  // Rectangles are in twips; Form_Load later replaces this size with one based on the main frame's
  // width.
  Place(this, {0, 0, 15825, 9000});

  Picture2 = Add_Picture(this, "Picture2", {180, 780, 3075, 1995});
  Picture2->drawPair(Picture2->image().rect(), QStringLiteral("Properties_Panel"),
                     QStringLiteral("Properties_Panel"));
  Command1 = Add_Button(this, "Command1", QStringLiteral("Close Properties"), {14130, 7980, 1245, 465});
  Command1->setFont(narrowFont(11));
  const HeadingPair heading =
      makeHeadingPair(this, QStringLiteral("Party Start Position"), editorFont(13.5, true),
                      {QStringLiteral("Label7"), QRectF(180, 180, 3045, 345), QColor(255, 0, 0)},
                      {QStringLiteral("Label6"), QRectF(240, 240, 3045, 345), QColor(0, 0, 0)},
                      Qt::AlignHCenter | Qt::AlignTop);
  Label7 = heading.back;
  Label6 = heading.front;

  const QColor magenta(255, 0, 255);
  // The start controls below are children of Picture2, so their rectangles are measured from the
  // panel's corner, not the frame's.
  QWidget* p = Picture2;
  Label1 = Add_Label(p, "Label1", QStringLiteral("Entry Level:"), {240, 150, 1725, 405},
                     {kYellow, 13.5, Qt::AlignLeft});
  floor_label = Add_Label(p, "floor_label", QStringLiteral("00"), {1920, 150, 375, 285},
                          {magenta, 13.5, Qt::AlignHCenter});
  // The spinner maxima of 50, 30 and 30 match the limits passed to Set_Two_Digit_Caption for the
  // same labels.
  UpDown1 = Add_Spinner(p, "UpDown1", 50, {2400, 150, 240, 405});
  Label2 = Add_Label(p, "Label2", QStringLiteral("Map X:"), {840, 600, 1065, 375},
                     {kYellow, 13.5, Qt::AlignRight});
  Map_x_label = Add_Label(p, "Map_x_label", QStringLiteral("00"), {1920, 600, 375, 285},
                          {magenta, 13.5, Qt::AlignHCenter});
  UpDown2 = Add_Spinner(p, "UpDown2", 30, {2400, 600, 240, 405});
  Label3 = Add_Label(p, "Label3", QStringLiteral("Map Y:"), {840, 1050, 1065, 375},
                     {kYellow, 13.5, Qt::AlignRight});
  Map_y_label = Add_Label(p, "Map_y_label", QStringLiteral("00"), {1920, 1050, 375, 285},
                          {magenta, 13.5, Qt::AlignHCenter});
  UpDown3 = Add_Spinner(p, "UpDown3", 30, {2400, 1050, 240, 405});
  Label5 = Add_Label(p, "Label5", QStringLiteral("Direction:"), {480, 1440, 1425, 375},
                     {kYellow, 13.5, Qt::AlignRight});
  direction = Add_Combo(p, "direction", {1920, 1500, 885, 315});
  // The placeholder shows while the list is empty, from construction until Form_Load adds the four
  // directions.
  direction->setPlaceholderText(QStringLiteral("Combo1"));
  // Narrow and smaller than the dialog's 18 px: the box leaves 34 pixels beside its arrow.
  direction->setFont(narrowFont(14, true));
  Set_Back_Colour(direction, QColor(48, 48, 48));
  Set_Text_Colour(direction, kYellow);
  direction->setAutoFillBackground(false);

  setTabOrder(Command1, Picture2);
  setTabOrder(Picture2, direction);
  // Index -1 means no entry is chosen, as before the list is filled, so it is not reported. Any
  // real choice goes to direction_Click, including a change made by Form_Load's setCurrentIndex.
  connect(direction, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) direction_Click();
  });
  connect(UpDown1, &UpDown::changed, this, &Adv_Properties::UpDown1_Change);
  connect(UpDown2, &UpDown::changed, this, &Adv_Properties::UpDown2_Change);
  connect(UpDown3, &UpDown::changed, this, &Adv_Properties::UpDown3_Change);
  connect(Command1, &QPushButton::clicked, this, &Adv_Properties::Command1_Click);
}

void Adv_Properties::Form_Load() {
  // The guard turns every later call into a no-op, so the directions are never added twice.
  if (loaded_) return;
  loaded_ = true;
  using namespace Variables;
  using Types::Party_Start;
  direction->addItems(
      {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West"), QStringLiteral("East")});
  // Default_Start_Direction counts from 1 in list order, so 1 picks North at index 0 and 3 picks
  // West at index 2.
  direction->setCurrentIndex(Default_Start_Direction - 1);
  // The value is written back only when an entry is chosen, so a default the list cannot show is
  // left as it was.
  if (direction->currentIndex() >= 0) Default_Start_Direction = direction->currentIndex() + 1;
  // Party_Start takes the spinners' current values rather than keeping its own, so the record and
  // the controls agree before any change.
  Party_Start.Level = UpDown1->value();
  Party_Start.X = UpDown2->value();
  Party_Start.Y = UpDown3->value();
  Party_Start.Direction = Default_Start_Direction;
  // The width becomes 99 percent of the main frame's, so 15000 twips gives 14850; the height stays
  // 9000.
  Place(this, {0, 0, Frame_Width_Twips * 0.99, 9000});
  Set_Two_Digit_Caption(floor_label, UpDown1->value(), 50);
  Set_Two_Digit_Caption(Map_x_label, UpDown2->value(), 30);
  Set_Two_Digit_Caption(Map_y_label, UpDown3->value(), 30);
}

// This passes the 0-based index (0 North to 3 East), unlike the 1-based Default_Start_Direction.
void Adv_Properties::direction_Click() { Properties::Direction_Chosen(direction->currentIndex()); }

// The label ignores a value outside 1..50, but Properties still receives every value the spinner
// gives.
void Adv_Properties::UpDown1_Change() {
  Set_Two_Digit_Caption(floor_label, UpDown1->value(), 50);
  Properties::Start_Level_Changed(UpDown1->value());
}

void Adv_Properties::UpDown2_Change() {
  Set_Two_Digit_Caption(Map_x_label, UpDown2->value(), 30);
  Properties::Start_X_Changed(UpDown2->value());
}

void Adv_Properties::UpDown3_Change() {
  Set_Two_Digit_Caption(Map_y_label, UpDown3->value(), 30);
  Properties::Start_Y_Changed(UpDown3->value());
}

// The owner may leave Close empty; the check stops an unset callback from throwing
// std::bad_function_call.
void Adv_Properties::Command1_Click() {
  if (Close) Close();
}

void Adv_Properties::paintEvent(QPaintEvent*) {
  Paint_Background(this, QStringLiteral("Properties_Background"));
}

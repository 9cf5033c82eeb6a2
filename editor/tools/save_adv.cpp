#include "tools/save_adv.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "tools/editor_font.h"
#include "tools/form_controls.h"
#include "tools/frame_size.h"
#include "tools/heading_pair.h"
#include "tools/window_background.h"

Save_Adv::Save_Adv(QWidget* parent, QString folder, std::function<void()> beep,
                   std::function<void(const QString&, const QString&)> report)
    : QFrame(parent),
      Folder(std::move(folder)),
      Beep(std::move(beep)),
      Report_Error(std::move(report)) {
  setObjectName(QStringLiteral("Save_Adv"));
  hide();
  Place(this, {0, 0, 15420, 9870});

  Save_Adventure_Name =
      Add_Text_Box(this, "Save_Adventure_Name", QStringLiteral("adventure"), {150, 5580, 6555, 345});
  Save_Adventure_Name->setFont(editorFont(9.75, true));
  Adventure_List = Add_List(this, "Adventure_List", {150, 6180, 6555, 2220});
  Adventure_List->setFont(editorFont(9.75, true));
  for (QWidget* w : {static_cast<QWidget*>(Save_Adventure_Name), static_cast<QWidget*>(Adventure_List)})
    Set_Back_Colour(w, QColor(255, 255, 255));
  Command1 = Add_Button(this, "Command1", QStringLiteral("Save Adventure"), {6900, 7920, 1515, 495});
  Command2 = Add_Button(this, "Command2", QStringLiteral("Cancel"), {6900, 7230, 1515, 495});
  // Each black copy is created after its coloured label, so it draws in front.
  const HeadingPair list = makeHeadingPair(
      this, QStringLiteral("Adventures List"), editorFont(18, true),
      {QStringLiteral("Label1"), QRectF(2010, 5040, 2865, 435), QColor(255, 0, 0)},
      {QStringLiteral("Label2"), QRectF(2070, 5070, 2865, 435), QColor(0, 0, 0)});
  const HeadingPair title = makeHeadingPair(
      this, QStringLiteral("Grimvault - Save Adventure"), editorFont(24, true),
      {QStringLiteral("Label3"), QRectF(3120, 150, 9375, 645), QColor(0, 255, 255)},
      {QStringLiteral("Label4"), QRectF(3150, 240, 9375, 645), QColor(0, 0, 0)});
  Label1 = list.back;
  Label2 = list.front;
  Label3 = title.back;
  Label4 = title.front;

  setTabOrder(Command2, Command1);
  setTabOrder(Command1, Adventure_List);
  setTabOrder(Adventure_List, Save_Adventure_Name);
}

void Save_Adv::Form_Load() {
  Place(this, {0, 0, Frame_Width_Twips, Frame_Height_Twips});
}

void Save_Adv::Show_Modeless() {
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
  show();
  raise();
}

void Save_Adv::paintEvent(QPaintEvent*) {
  Paint_Background(this, QStringLiteral("Save_Background"));
}

#include "mapview/preview_doors.h"

#include <QLabel>

#include "mapview/preview_controls.h"

Preview_Doors::Preview_Doors(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Preview_Doors"));
  Make_Dialog_Border(this);
  Add_Preview_Heading(this, QStringLiteral("Door Object Preview"), "Label2", {270, 60, 3210, 375},
                      "Label1", {285, 90, 3180, 345});
  Add_Preview_Heading(this, QStringLiteral("Properties"), "Label3", {3450, 60, 2205, 375}, "Label4",
                      {3465, 90, 2205, 345}, Qt::AlignHCenter | Qt::AlignTop);
  Door_Preview = Add_Picture(this, "Door_Preview", {540, 510, 1485, 1095});
  Label5 = Add_Up_To_Label(this, {2220, 570, 765, 195});
  Door_ID_Label = Add_Slot_Label(this, "Door_ID_Label", {2280, 840, 675, 495});
  Shape1 = Add_Shape(this, "Shape1", {3360, 600, 135, 135});
  Horizontal_Door_Label = Add_Property_Label(this, "Horizontal_Door_Label",
                                             QStringLiteral("Horizontal Door"), {3630, 540, 2025, 240});
  Shape2 = Add_Shape(this, "Shape2", {3360, 870, 135, 135});
  Locked_Door_Label =
      Add_Property_Label(this, "Locked_Door_Label", QStringLiteral("Locked Door"), {3630, 810, 2025, 240});
  Shape3 = Add_Shape(this, "Shape3", {3360, 1140, 135, 135});
  Have_Button_Door_Label = Add_Property_Label(this, "Have_Button_Door_Label",
                                              QStringLiteral("With Button"), {3630, 1080, 2025, 240});
}

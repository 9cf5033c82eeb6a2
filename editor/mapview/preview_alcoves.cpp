#include "mapview/preview_alcoves.h"

#include <QLabel>

#include "mapview/canvas.h"
#include "mapview/preview_controls.h"

Preview_Alcoves::Preview_Alcoves(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Preview_Alcoves"));
  Make_Dialog_Border(this);
  Add_Preview_Heading(this, QStringLiteral("Alcove Object Preview"), "Label2", {300, 120, 3210, 375},
                      "Label1", {315, 150, 3180, 345});
  Add_Preview_Heading(this, QStringLiteral("Properties"), "Label3", {3360, 120, 2205, 375}, "Label4",
                      {3375, 150, 2205, 345}, Qt::AlignHCenter | Qt::AlignTop);
  Alcove_Preview = Add_Picture(this, "Alcove_Preview", {540, 570, 1265, 940});
  Label5 = Add_Up_To_Label(this, {2250, 630, 765, 195});
  Alcove_ID_Label = Add_Slot_Label(this, "Alcove_ID_Label", {2310, 900, 675, 495});
  Shape1 = Add_Shape(this, "Shape1", {3390, 660, 135, 135});
  Alcove_face_Label =
      Add_Property_Label(this, "Alcove_face_Label", QStringLiteral("Faces North"), {3660, 600, 2025, 240});
  static const char* const kNames[5] = {"Alcove_preview_item1", "Alcove_preview_item2",
                                        "Alcove_preview_item3", "Alcove_preview_item4",
                                        "Alcove_preview_item5"};
  static const double kLefts[5] = {870, 1740, 2580, 3420, 4260};
  for (int k = 0; k < 5; ++k) {
    Canvas* box = Add_Picture(this, kNames[k], {kLefts[k], 1650, 510, 510}, 1, Canvas::Background::Base);
    box->clear();
    box->drawPair(QRect(0, 0, 32, 32), QStringLiteral("Item03"), QStringLiteral("Item03"));
    Item_Previews[k] = box;
  }
  Alcove_preview_item1 = Item_Previews[0];
  Alcove_preview_item2 = Item_Previews[1];
  Alcove_preview_item3 = Item_Previews[2];
  Alcove_preview_item4 = Item_Previews[3];
  Alcove_preview_item5 = Item_Previews[4];
}

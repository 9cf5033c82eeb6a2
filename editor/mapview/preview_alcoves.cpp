/*
 * Fills the alcove preview window. The constructor lays out a picture box, a slot number label, a
 * facing caption and five item boxes. Show_Hover_Cell repaints them from the current level's
 * alcove table for the hover cell. It changes labels only through Set_Caption and Set_Shown.
 */
#include "mapview/preview_alcoves.h"

#include <QLabel>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "mapview/preview_controls.h"
#include "widgets/canvas.h"
#include "widgets/model_codes.h"
#include "widgets/picture_store.h"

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
    // Each box starts with the Item03 picture, which stays until a hovered alcove draws another
    // item into it.
    box->drawPair(QRect(0, 0, 32, 32), QStringLiteral("Item03"), QStringLiteral("Item03"));
    Item_Previews[k] = box;
  }
  Alcove_preview_item1 = Item_Previews[0];
  Alcove_preview_item2 = Item_Previews[1];
  Alcove_preview_item3 = Item_Previews[2];
  Alcove_preview_item4 = Item_Previews[3];
  Alcove_preview_item5 = Item_Previews[4];
}

void Preview_Alcoves::Show_Hover_Cell() {
  using namespace Variables;
  // These are function-local statics, so the picture lookups run once, on the first call, and
  // later calls reuse the pointers.
  static const QImage* const alcove_pictures[2] = {&picture("Alcove02"), &picture("Alcove03")};
  // By item digit 2..6.
  static const QImage* const item_pictures[7] = {nullptr,           nullptr,           &picture("Item02"),
                                                 &picture("Item03"), &picture("Item04"), &picture("Item05"),
                                                 &picture("Item06")};
  static const QString facings[4] = {QStringLiteral("Faces North"), QStringLiteral("Faces South"),
                                     QStringLiteral("Faces West"), QStringLiteral("Faces East")};
  const int x = Cursor_X;
  const int y = Cursor_Y;
  // Only cells 1..30 on both axes are handled; anywhere else the whole preview keeps what it
  // showed before.
  if (x < 1 || x > 30 || y < 1 || y > 30) return;
  const int column = Set_Column(Level_Set[Current_Level]);
  // A negative column means the level's set has no entry here, so nothing is touched; otherwise
  // the column selects the entry of alcove_pictures.
  if (column < 0) return;

  // Reset first, every time the step runs; then every alcove on the cell in
  // slot order. An item box shows if any of them holds something there, and
  // keeps the last item picture drawn into it.
  bool id_shown = false;
  // Starting from the label's current text means a cell with no alcove keeps the last slot number
  // and only hides it.
  QString id_caption = Alcove_ID_Label->text();
  QString facing;
  bool item_shown[5] = {};
  const QImage* items[5] = {};
  for (int slot = 1; slot <= Last_Slot; ++slot) {
    const Types::Alcove& a = Types::Alcoves[Current_Level][slot];
    if (a.X != x || a.Y != y) continue;
    id_shown = true;
    id_caption = Slot_Caption(slot);
    // Facing 1..4 maps to North, South, West, East; any other value keeps what an earlier slot
    // set, or empty.
    if (a.Facing >= 1 && a.Facing <= 4) facing = facings[a.Facing - 1];
    for (int k = 0; k < 5; ++k) {
      if (!(a.Items[k] == "00")) item_shown[k] = true;
      const int digit = Code_Digit(a.Items[k], 6);
      if (digit >= 2) items[k] = item_pictures[digit];
    }
  }

  Set_Shown(Alcove_ID_Label, id_shown);
  Set_Caption(Alcove_ID_Label, id_caption);
  // The alcove picture is drawn only when some alcove matched; otherwise the box keeps whatever it
  // last showed.
  if (id_shown) {
    const QImage& p = *alcove_pictures[column];
    Alcove_Preview->drawPair(QRect(0, 0, 96, 69), p, p);
  }
  Set_Caption(Alcove_face_Label, facing);
  for (int k = 0; k < 5; ++k) {
    Set_Shown(Item_Previews[k], item_shown[k]);
    if (items[k]) Item_Previews[k]->drawPair(QRect(0, 0, 96, 69), *items[k], *items[k]);
  }
}

/*
 * Fills the stair preview window. The constructor lays out a picture box, the slot number, three
 * property captions and three destination rows. Show_Hover_Cell walks the current level's stair
 * table for the hover cell and picks an up or down picture for the level's set column. It formats
 * the destination coordinates and level as two-digit captions.
 */
#include "mapview/preview_stairs.h"

#include <QLabel>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "mapview/preview_controls.h"
#include "widgets/canvas.h"
#include "widgets/editor_font.h"
#include "widgets/model_codes.h"
#include "widgets/picture_store.h"

namespace {

// A destination row's caption or value: 12 point bold on the opaque default background.
QLabel* Destination_Row(QWidget* parent, const char* name, const QString& text, Twips r, QColor c,
                        Qt::Alignment alignment) {
  // setAutoFillBackground makes the label paint its palette background instead of letting the
  // frame show through.
  QLabel* l = Add_Label(parent, name, text, r, {c, 12, alignment});
  l->setAutoFillBackground(true);
  return l;
}

}  // namespace

Preview_Stairs::Preview_Stairs(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Preview_Stairs"));
  Make_Dialog_Border(this);
  Add_Preview_Heading(this, QStringLiteral("Stair Object Preview"), "Label2", {300, 60, 3210, 375},
                      "Label1", {315, 90, 3180, 345});
  Add_Preview_Heading(this, QStringLiteral("Properties"), "Label3", {3480, 60, 2205, 375}, "Label4",
                      {3495, 90, 2205, 345}, Qt::AlignHCenter | Qt::AlignTop);
  Stair_Preview = Add_Picture(this, "Stair_Preview", {540, 510, 1325, 915});
  Label5 = Add_Up_To_Label(this, {2250, 570, 765, 195});
  Stair_ID_Label = Add_Slot_Label(this, "Stair_ID_Label", {2310, 840, 675, 495});
  Shape1 = Add_Shape(this, "Shape1", {3390, 600, 135, 135});
  Stair_Type_Label =
      Add_Property_Label(this, "Stair_Type_Label", QStringLiteral("Upstairs"), {3660, 540, 2025, 240});
  Shape2 = Add_Shape(this, "Shape2", {3390, 870, 135, 135});
  Stair_face_Label =
      Add_Property_Label(this, "Stair_face_Label", QStringLiteral("Faces North"), {3660, 810, 2025, 240});
  Shape3 = Add_Shape(this, "Shape3", {3390, 1140, 135, 135});
  Destination_Direction_Label = Add_Property_Label(
      this, "Destination_Direction_Label", QStringLiteral("Des. Direction North"), {3660, 1080, 2145, 240});
  // Each caption's right edge is 3915 twips (1950 + 1965, 1890 + 2025, 1290 + 2625), so the
  // right-aligned purple captions end 45 twips before the magenta values at left 3960.
  const QColor purple(128, 0, 128);
  const QColor magenta(255, 0, 255);
  Label12 = Destination_Row(this, "Label12", QStringLiteral("Destination X:"), {1950, 1410, 1965, 345},
                            purple, Qt::AlignRight);
  Stair_Destination_x_Label = Destination_Row(this, "Stair_Destination_x_Label", QStringLiteral("00"),
                                              {3960, 1410, 375, 315}, magenta, Qt::AlignLeft);
  Label11 = Destination_Row(this, "Label11", QStringLiteral("Destination Y:"), {1890, 1710, 2025, 345},
                            purple, Qt::AlignRight);
  Stair_Destination_y_Label = Destination_Row(this, "Stair_Destination_y_Label", QStringLiteral("00"),
                                              {3960, 1710, 375, 315}, magenta, Qt::AlignLeft);
  Label10 = Destination_Row(this, "Label10", QStringLiteral("Destination Level:"),
                            {1290, 2010, 2625, 345}, purple, Qt::AlignRight);
  Stair_Destination_Level_label =
      Destination_Row(this, "Stair_Destination_Level_label", QStringLiteral("00"),
                      {3960, 2010, 375, 315}, magenta, Qt::AlignLeft);
}

void Preview_Stairs::Show_Hover_Cell() {
  using namespace Variables;
  // [set column][up, down]
  static const QImage* const pictures[2][2] = {{&picture("Stairs02_01u"), &picture("Stairs02_01d")},
                                               {&picture("Stairs03_01u"), &picture("Stairs03_01d")}};
  static const QString facings[4] = {QStringLiteral("Faces North"), QStringLiteral("Faces South"),
                                     QStringLiteral("Faces West"), QStringLiteral("Faces East")};
  static const QString arrivals[4] = {
      QStringLiteral("Des. Direction North"), QStringLiteral("Des. Direction South"),
      QStringLiteral("Des. Direction West"), QStringLiteral("Des. Direction East")};
  const int x = Cursor_X;
  const int y = Cursor_Y;
  // Only cells 1..30 are handled; any other cursor position leaves every control as it was.
  if (x < 1 || x > 30 || y < 1 || y > 30) return;
  const int column = Set_Column(Level_Set[Current_Level]);
  if (column < 0) return;

  // Reset first, every time the step runs; then every stair on the cell in
  // slot order, a later slot overwriting an earlier.
  bool id_shown = false;
  // Starting from the current text means a cell with no stair keeps the last slot number but hides
  // it.
  QString id_caption = Stair_ID_Label->text();
  QString type, facing, arrival, dest_x, dest_y, dest_level;
  const QImage* stair_picture = nullptr;
  for (int slot = 1; slot <= Last_Slot; ++slot) {
    const Types::Stair& s = Types::Stairs[Current_Level][slot];
    if (s.X != x || s.Y != y) continue;
    id_shown = true;
    id_caption = Slot_Caption(slot);
    if (s.Stair_Type == 1) type = QStringLiteral("Upstaris");
    if (s.Stair_Type == 2) type = QStringLiteral("Downstairs");
    // Stair_Type 1 or 2 picks the up or down picture, e.g. type 2 in column 0 gives Stairs02_01d;
    // any other type keeps an earlier slot's picture and caption.
    if (s.Stair_Type == 1 || s.Stair_Type == 2) stair_picture = pictures[column][s.Stair_Type - 1];
    if (s.Facing >= 1 && s.Facing <= 4) facing = facings[s.Facing - 1];
    // The arrivals follow the same 1..4 order as facings: North, South, West, East.
    if (s.Destination_Facing >= 1 && s.Destination_Facing <= 4) arrival = arrivals[s.Destination_Facing - 1];
    // Has_Two_Digits gates each value, with limit 30 for the coordinates and 50 for the level; a
    // value that fails keeps its caption from an earlier slot, or empty.
    if (Has_Two_Digits(s.Destination_X, 30)) dest_x = Two_Digits(s.Destination_X);
    if (Has_Two_Digits(s.Destination_Y, 30)) dest_y = Two_Digits(s.Destination_Y);
    if (Has_Two_Digits(s.Destination_Level, 50)) dest_level = Two_Digits(s.Destination_Level);
  }

  Set_Shown(Stair_ID_Label, id_shown);
  Set_Caption(Stair_ID_Label, id_caption);
  // With no stair on the cell, every property caption is set to the empty string, while the slot
  // number is only hidden.
  Set_Caption(Stair_Type_Label, type);
  Set_Caption(Stair_face_Label, facing);
  Set_Caption(Destination_Direction_Label, arrival);
  Set_Caption(Stair_Destination_x_Label, dest_x);
  Set_Caption(Stair_Destination_y_Label, dest_y);
  Set_Caption(Stair_Destination_Level_label, dest_level);
  // The door preview's rectangle, larger than the picture: the box clips it.
  if (stair_picture) Stair_Preview->drawPair(QRect(0, 0, 96, 69), *stair_picture, *stair_picture);
}

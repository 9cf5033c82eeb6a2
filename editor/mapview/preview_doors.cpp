/*
 * Fills the door preview window. The constructor lays out a picture box, the slot number and three
 * property captions beside markers. Show_Hover_Cell reads the current level's door table for the
 * hover cell. It picks a picture by set column, door kind and button, and rewrites the captions.
 * The slot label is handled differently for the two set columns.
 */
#include "mapview/preview_doors.h"

#include <QLabel>

#include <optional>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "mapview/preview_controls.h"
#include "widgets/canvas.h"
#include "widgets/model_codes.h"
#include "widgets/picture_store.h"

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

void Preview_Doors::Show_Hover_Cell() {
  using namespace Variables;
  // [set column][kind "01", "02"][no button, button]
  static const QImage* const pictures[2][2][2] = {
      {{&picture("Door02_01n"), &picture("Door02_01")}, {&picture("Door02_02n"), &picture("Door02_02")}},
      {{&picture("Door03_01n"), &picture("Door03_01")}, {&picture("Door03_02n"), &picture("Door03_02")}}};
  const int x = Cursor_X;
  const int y = Cursor_Y;
  // Only cells 1..30 are handled; any other cursor position leaves every control as it was.
  if (x < 1 || x > 30 || y < 1 || y > 30) return;
  const int column = Set_Column(Level_Set[Current_Level]);
  if (column < 0) return;

  // Reset first, every time the step runs: a castle level hides the slot
  // number, a dungeon level empties it and leaves it as shown or hidden.
  std::optional<bool> id_shown;
  // An unset optional makes the matching setter below skip, so that property of Door_ID_Label
  // keeps its current value.
  std::optional<QString> id_caption;
  if (column == 0)
    id_shown = false;
  else
    id_caption = QString();
  QString orientation, lock, button;
  const QImage* door_picture = nullptr;

  // Every door on the cell, in slot order: a later slot overwrites an earlier.
  for (int slot = 1; slot <= Last_Slot; ++slot) {
    const Types::Door& d = Types::Doors[Current_Level][slot];
    if (d.X != x || d.Y != y) continue;
    id_shown = true;
    id_caption = Slot_Caption(slot);
    // A kind digit of 1 or more and a button of 0 or 1 pick the picture, e.g. kind digit 2 with
    // button 1 in column 1 gives Door03_02; other values keep an earlier slot's picture.
    const int kind = Code_Digit(d.Door_Kind, 2);
    if (kind >= 1 && (d.Door_Button == 0 || d.Door_Button == 1))
      door_picture = pictures[column][kind - 1][d.Door_Button];
    // Orientation, lock or button values outside those listed leave their caption as an earlier
    // slot set it, or empty.
    if (d.Door_Orientation == 1) orientation = QStringLiteral("Horizontal Door");
    if (d.Door_Orientation == 2) orientation = QStringLiteral("Vertical Door");
    if (d.Door_Lock == 5) lock = QStringLiteral("Locked Door");
    if (d.Door_Lock == 1) lock = QStringLiteral("Unlocked Door");
    if (d.Door_Button == 1) button = QStringLiteral("With Button");
    if (d.Door_Button == 0) button = QStringLiteral("Without Button");
  }

  if (id_shown) Set_Shown(Door_ID_Label, *id_shown);
  if (id_caption) Set_Caption(Door_ID_Label, *id_caption);
  Set_Caption(Horizontal_Door_Label, orientation);
  Set_Caption(Locked_Door_Label, lock);
  Set_Caption(Have_Button_Door_Label, button);
  // This step never clears Door_Preview; with no matching door it draws nothing and the box keeps
  // its last picture.
  if (door_picture) Door_Preview->drawPair(QRect(0, 0, 96, 69), *door_picture, *door_picture);
}

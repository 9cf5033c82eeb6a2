// The map picture's mouse: the controls are read into a snapshot at each
// event and handed to map editing, which draws nothing; the next tick shows it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "main_form.h"
#include "mapview/map_form.h"
#include "mapview/preview_doors.h"
#include "tools/tools1.h"
#include "tools/tools2.h"
#include "widgets/canvas.h"
#include "widgets/kept_selection_list.h"
#include "widgets/tab_control.h"

namespace {

// A check box as 0 unchecked, 1 checked, 2 greyed.
int Check_State(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

// A combo box's selected entry counted from 1; 0 when none is selected.
int Position(const QComboBox* box) { return box->currentIndex() + 1; }

// A list box's selected item from 0; -1 when none is selected.
int Selected_Index(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? list->currentRow() : -1;
}

std::string Text(const QLabel* label) { return label->text().toStdString(); }

// The runtime's buttons: 1 left, 2 right, 4 middle; a held back or forward
// button does not count.
int Buttons(Qt::MouseButtons buttons) { return static_cast<int>(buttons.toInt() & 7); }

int Shift_State(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

Map_Editing::Map_Controls Map_Form::Read_Controls() const {
  const Main_Form& f = *Frame;
  const Tools1& t1 = *f.tools1;
  const Tools2& t2 = *f.tools2;
  Map_Editing::Map_Controls c;
  c.Selected_Layer_Label = Text(f.Selected_Layer_Label);
  c.Tools1_SSTab1 = t1.SSTab1->currentIndex();
  c.Tools2_SSTab1 = t2.SSTab1->currentIndex();
  c.VScroll1 = VScroll1->value();

  c.North_Side = Check_State(t1.North_Side);
  c.South_Side = Check_State(t1.South_Side);
  c.West_Side = Check_State(t1.West_Side);
  c.East_Side = Check_State(t1.East_Side);
  c.ImageCombo1 = Position(t1.ImageCombo1);

  c.ImageCombo2 = Position(t1.ImageCombo2);
  c.Horizontal_door = t1.Horizontal_door->isChecked();
  c.Vertical_door = t1.Vertical_door->isChecked();
  c.Door_without_button = Check_State(t1.Door_without_button);
  c.Locked_door = Check_State(t1.Locked_door);

  c.ImageCombo3 = Position(t1.ImageCombo3);
  c.Faces_north = t1.Faces_north->isChecked();
  c.Faces_south = t1.Faces_south->isChecked();
  c.Faces_west = t1.Faces_west->isChecked();
  c.Faces_east = t1.Faces_east->isChecked();
  c.stair_map_x_label = Text(t1.stair_map_x_label);
  c.stair_map_y_label = Text(t1.stair_map_y_label);
  c.destination_level_label = Text(t1.destination_level_label);
  c.Destination_Direction = t1.Destination_Direction->currentIndex();

  c.Alcove_Faces_North = t1.Alcove_Faces_North->isChecked();
  c.Alcove_Faces_South = t1.Alcove_Faces_South->isChecked();
  c.Alcove_Faces_West = t1.Alcove_Faces_West->isChecked();
  c.Alcove_Faces_East = t1.Alcove_Faces_East->isChecked();
  c.ImageCombo4 = Position(t1.ImageCombo4);
  c.ImageCombo5 = Position(t1.ImageCombo5);
  c.ImageCombo6 = Position(t1.ImageCombo6);
  c.ImageCombo7 = Position(t1.ImageCombo7);
  c.ImageCombo8 = Position(t1.ImageCombo8);

  c.Static_Decor_List = Selected_Index(t2.Static_Decor_List);
  c.Animated_Decor_List = Selected_Index(t2.Animated_Decor_List);
  return c;
}

void Map_Form::Map_MouseDown(int Button, int Shift, double X, double Y) { Map_MouseMove(Button, Shift, X, Y); }

void Map_Form::Map_MouseMove(int Button, int /*Shift*/, double X, double Y) {
  const Map_Editing::Map_Edit_Result result = Map_Editing::Map_Mouse_Move({Button, X, Y}, Read_Controls());
  // A placed door's captions show until the next tick's door preview.
  if (const auto& captions = result.Placed_Door) {
    Preview_Doors& p = *Frame->preview_doors;
    const auto write = [](QLabel* label, const std::optional<std::string>& caption) {
      if (caption) label->setText(QString::fromStdString(*caption));
    };
    write(p.Horizontal_Door_Label, captions->Horizontal_Door_Label);
    write(p.Have_Button_Door_Label, captions->Have_Button_Door_Label);
    write(p.Locked_Door_Label, captions->Locked_Door_Label);
  }
}

bool Map_Form::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Map) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* e = static_cast<QMouseEvent*>(event);
      Map_MouseDown(Buttons(e->button()), Shift_State(e->modifiers()), std::floor(e->position().x()),
                    std::floor(e->position().y()));
      return true;
    }
    case QEvent::MouseMove: {
      const auto* e = static_cast<QMouseEvent*>(event);
      Map_MouseMove(Buttons(e->buttons()), Shift_State(e->modifiers()), std::floor(e->position().x()),
                    std::floor(e->position().y()));
      return true;
    }
    // The second click of a double click is no further press.
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return QFrame::eventFilter(watched, event);
  }
}

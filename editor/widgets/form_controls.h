// Building the windows' controls the way their designs give them: named, placed
// in twips inside the parent's frame, with their colours and fonts.
#pragma once

#include <QColor>
#include <initializer_list>

#include "widgets/canvas.h"
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class UpDown;

// A control's place in twips (Left, Top, Width, Height).
struct Twips {
  double Left, Top, Width, Height;
};

// Every window constructor: place w at r, counted from its parent's contents corner.
void Place(QWidget* w, Twips r);
// The window constructors: text colour through the palette.
void Set_Text_Colour(QWidget* w, QColor c);
// The window constructors: an opaque background through the palette.
void Set_Back_Colour(QWidget* w, QColor c);
// Every window constructor: a window "with a fixed dialog border and an empty title".
void Make_Dialog_Border(QFrame* f);

// The window constructors, one per kind of control. Each names the control,
// places it and leaves the runtime's defaults in place otherwise.
QLabel* Add_Label(QWidget* parent, const char* name, const QString& text, Twips r);
// A label's look: bold text of `Points` in `Colour` (invalid: the default
// colour), transparent, aligned to the top.
struct Label_Look {
  QColor Colour;
  double Points = 8.25;
  Qt::Alignment Alignment = Qt::AlignLeft;
};
QLabel* Add_Label(QWidget* parent, const char* name, const QString& text, Twips r, const Label_Look& look);
// The window constructors: a single-line border round a label, its text 2
// pixels in from it.
void Frame_Label(QLabel* l);
// A display label: opaque dark grey, green bold text, a single border.
QLabel* Add_Display_Label(QWidget* parent, const char* name, const QString& text, Twips r);
QPushButton* Add_Button(QWidget* parent, const char* name, const QString& text, Twips r);
QCheckBox* Add_Check(QWidget* parent, const char* name, const QString& text, Twips r);
QRadioButton* Add_Option(QWidget* parent, const char* name, const QString& text, Twips r);
// A column of check boxes or options, one of them shorter than the style's
// indicator: all take the largest indicator the shortest box shows whole.
void Fit_Indicators(std::initializer_list<QAbstractButton*> column);
QLineEdit* Add_Text_Box(QWidget* parent, const char* name, const QString& text, Twips r);
QListWidget* Add_List(QWidget* parent, const char* name, Twips r);
// An up-down spinner from 1 to `highest`, starting at 1.
UpDown* Add_Spinner(QWidget* parent, const char* name, int highest, Twips r);
// A combo box the author chooses from and never types into.
QComboBox* Add_Combo(QWidget* parent, const char* name, Twips r);
// An untitled frame holding option buttons or check boxes.
QFrame* Add_Frame(QWidget* parent, const char* name, Twips r);
// A picture box: a drawing surface with a sunken frame of `frame` pixels.
Canvas* Add_Picture(QWidget* parent, const char* name, Twips r, int frame = 2,
                    Canvas::Background background = Canvas::Background::Window);
// The small red square marker beside a preview's property captions.
QFrame* Add_Shape(QWidget* parent, const char* name, Twips r);

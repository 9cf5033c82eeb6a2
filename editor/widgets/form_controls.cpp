/*
 * Creates the windows' controls from their designs. Named sets the object name and places each
 * control in twips through placeTw, and the Add_ helpers choose the widget type plus a few set
 * looks. Colour helpers write several palette roles at once so every kind of control picks up the
 * colour. Label_Look layers a bold font, colour and alignment on the plain label, and
 * Add_Display_Label builds its framed green-on-grey look from these pieces. Fit_Indicators shrinks
 * the indicators of a button column to fit its shortest box.
 */
#include "widgets/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <limits>

#include "widgets/editor_font.h"
#include "widgets/twips.h"
#include "widgets/up_down.h"

void Place(QWidget* w, Twips r) { placeTw(w, r.Left, r.Top, r.Width, r.Height); }

void Set_Text_Colour(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  // Three roles are set so that labels, text fields and buttons all take the colour.
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

void Set_Back_Colour(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  // Without auto-fill the Window colour would not be painted behind the widget.
  w->setAutoFillBackground(true);
}

void Make_Dialog_Border(QFrame* f) {
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  f->setLineWidth(2);
  f->setAutoFillBackground(true);
}

namespace {
template <class W>
W* Named(W* w, const char* name, Twips r) {
  w->setObjectName(QString::fromLatin1(name));
  Place(w, r);
  return w;
}
}  // namespace

QLabel* Add_Label(QWidget* parent, const char* name, const QString& text, Twips r) {
  auto* l = Named(new QLabel(text, parent), name, r);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QLabel* Add_Label(QWidget* parent, const char* name, const QString& text, Twips r, const Label_Look& look) {
  QLabel* l = Add_Label(parent, name, text, r);
  // Text is always bold; only the size and the colour come from the look.
  l->setFont(editorFont(look.Points, true));
  if (look.Colour.isValid()) Set_Text_Colour(l, look.Colour);
  // Vertical alignment is forced to the top, whatever horizontal alignment the look asks for.
  l->setAlignment(look.Alignment | Qt::AlignTop);
  return l;
}

void Frame_Label(QLabel* l) {
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setLineWidth(1);
  // Qt would keep half an "x" off the border on the aligned sides, which puts
  // the taller fonts' last digits and tails outside the designed boxes.
  l->setIndent(2);
}

QLabel* Add_Display_Label(QWidget* parent, const char* name, const QString& text, Twips r) {
  // 8.25 points is 11 pixels through editorFont.
  QLabel* l = Add_Label(parent, name, text, r, {QColor(0, 255, 0), 8.25});
  Set_Back_Colour(l, QColor(64, 64, 64));
  Frame_Label(l);
  return l;
}

QPushButton* Add_Button(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Named(new QPushButton(text, parent), name, r);
}

QCheckBox* Add_Check(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Named(new QCheckBox(text, parent), name, r);
}

QRadioButton* Add_Option(QWidget* parent, const char* name, const QString& text, Twips r) {
  auto* o = Named(new QRadioButton(text, parent), name, r);
  // Exclusion comes from the frame's button group, which also allows "none on".
  o->setAutoExclusive(false);
  return o;
}

void Fit_Indicators(std::initializer_list<QAbstractButton*> column) {
  // The style centres its indicator on the box's height and the box clips it.
  // One size for the whole column keeps the marks and the texts in line.
  int style_size = 0;
  // Starting at the maximum lets the first button set the minimum.
  int size = std::numeric_limits<int>::max();
  for (QAbstractButton* b : column) {
    const bool option = qobject_cast<QRadioButton*>(b) != nullptr;
    const int own = b->style()->pixelMetric(
        option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, b);
    style_size = std::max(style_size, own);
    // Example: a style size of 13 with boxes 17 and 11 pixels high gives style_size 13 and size
    // 11, so every button gets an 11-pixel indicator. If every box is at least 13 high, size
    // equals style_size and no sheet is set.
    size = std::min({size, own, b->height()});
  }
  // No sheet is set when the shortest box already shows the indicator whole, or when the column is
  // empty.
  if (size >= style_size) return;
  const QString sheet = QStringLiteral("::indicator { width: %1px; height: %1px; }").arg(size);
  for (QAbstractButton* b : column) b->setStyleSheet(sheet);
}

QLineEdit* Add_Text_Box(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Named(new QLineEdit(text, parent), name, r);
}

QListWidget* Add_List(QWidget* parent, const char* name, Twips r) {
  return Named(new QListWidget(parent), name, r);
}

UpDown* Add_Spinner(QWidget* parent, const char* name, int highest, Twips r) {
  // The spinner always counts from 1.
  return Named(new UpDown(1, highest, parent), name, r);
}

QComboBox* Add_Combo(QWidget* parent, const char* name, Twips r) {
  auto* c = Named(new QComboBox(parent), name, r);
  c->setEditable(false);
  return c;
}

QFrame* Add_Frame(QWidget* parent, const char* name, Twips r) {
  auto* f = Named(new QFrame(parent), name, r);
  f->setFrameStyle(QFrame::Box | QFrame::Sunken);
  f->setLineWidth(1);
  return f;
}

QFrame* Add_Shape(QWidget* parent, const char* name, Twips r) {
  auto* s = Named(new QFrame(parent), name, r);
  Set_Back_Colour(s, QColor(255, 0, 0));
  return s;
}

Canvas* Add_Picture(QWidget* parent, const char* name, Twips r, int frame,
                    Canvas::Background background) {
  auto* c = new Canvas(parent, background);
  // A frame of 0 or less keeps the Canvas's own frame settings.
  if (frame > 0) {
    c->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c->setLineWidth(frame);
  }
  // The canvas refits its image to the new contentsRect on its next use, so framing and placing it
  // after construction leaves the image the right size.
  return Named(c, name, r);
}

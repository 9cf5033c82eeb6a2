/*
 * Builds the headings and labels that the preview windows share. Each builder is a thin wrapper
 * that fixes text, colour and point size around Add_Label or makeHeadingPair. The two setters
 * change a widget only when the requested value differs from its current one.
 */
#include "mapview/preview_controls.h"

#include <QLabel>

#include "widgets/editor_font.h"
#include "widgets/heading_pair.h"

void Add_Preview_Heading(QWidget* parent, const QString& caption, const char* back_name,
                         Twips back, const char* front_name, Twips front,
                         Qt::Alignment alignment) {
  makeHeadingPair(parent, caption, editorFont(13.5, true),
                  {QString::fromLatin1(back_name), QRectF(back.Left, back.Top, back.Width, back.Height),
                   QColor(255, 0, 0)},
                  {QString::fromLatin1(front_name),
                   QRectF(front.Left, front.Top, front.Width, front.Height), QColor()},
                  alignment);
}

QLabel* Add_Slot_Label(QWidget* parent, const char* name, Twips r) {
  QLabel* l = Add_Label(parent, name, QStringLiteral("000"), r, {QColor(), 18});
  Frame_Label(l);
  return l;
}

QLabel* Add_Up_To_Label(QWidget* parent, Twips r) {
  return Add_Label(parent, "Label5", QStringLiteral("Up to 100"), r);
}

QLabel* Add_Property_Label(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Add_Label(parent, name, text, r, {QColor(0, 0, 255), 9.75});
}

void Set_Caption(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void Set_Shown(QWidget* w, bool shown) {
  // isHidden() equal to shown means the current state is the opposite of the wanted one, and only
  // then does setVisible run.
  if (w->isHidden() == shown) w->setVisible(shown);
}

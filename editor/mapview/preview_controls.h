// Controls that the six preview windows share: their headings, the slot
// number label and the blue property captions beside red markers.
#pragma once

#include <QString>

#include "widgets/form_controls.h"

class QLabel;
class QFrame;

// Each preview's constructor: a heading pair in 13.5 point bold, red behind
// and the default colour in front.
void Add_Preview_Heading(QWidget* parent, const QString& caption, const char* back_name,
                         Twips back, const char* front_name, Twips front,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// The door, stair, alcove and decoration previews: the slot number ("000"),
// 18 point bold with a single-line border.
QLabel* Add_Slot_Label(QWidget* parent, const char* name, Twips r);
// The same previews: "Up to 100" in the default font.
QLabel* Add_Up_To_Label(QWidget* parent, Twips r);
// A property caption: blue, 9.75 point bold.
QLabel* Add_Property_Label(QWidget* parent, const char* name, const QString& text, Twips r);

// The preview steps write a control only when its value changes, so a tick
// that finds the same hover cell costs no repaint.
void Set_Caption(QLabel* label, const QString& text);
void Set_Shown(QWidget* w, bool shown);

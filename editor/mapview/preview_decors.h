// The two decoration previews: picture, slot and name of the static or the
// animated decoration on the hover cell. Both windows hold the same controls.
#pragma once

#include <QFrame>

class Canvas;
class QLabel;

class Preview_Decors : public QFrame {
  Q_OBJECT
 public:
  Canvas* Decor_Preview;
  QLabel* Label5;  // "Up to 100"
  QLabel* Decor_ID_Label;
  QFrame* Shape1;
  QLabel* Decor_Label;  // Static_Decor_Label or Animated_Decor_Label

 protected:
  enum class Kind { Static, Animated };
  Preview_Decors(Kind kind, QWidget* parent);
};

class Preview_Static_Decors : public Preview_Decors {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_Static_Decors(QWidget* parent) : Preview_Decors(Kind::Static, parent) {}
};

class Preview_Animated_Decors : public Preview_Decors {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_Animated_Decors(QWidget* parent) : Preview_Decors(Kind::Animated, parent) {}
};

// The two decoration previews: picture, slot and name of the static or the
// animated decoration on the hover cell. Both windows hold the same controls.
#pragma once

#include <QFrame>

class Canvas;
class QImage;
class QLabel;

// The animated preview, for each animated decoration it shows, and then the
// floor palette's animation, once per tick: steps Decor_Frame (1..8, back to 0
// after 8) and gives the frame to draw, adecor01a .. adecor01h.
const QImage& Step_Decor_Frame();

class Preview_Decors : public QFrame {
  Q_OBJECT
 public:
  Canvas* Decor_Preview;
  QLabel* Label5;  // "Up to 100"
  QLabel* Decor_ID_Label;
  QFrame* Shape1;
  QLabel* Decor_Label;  // Static_Decor_Label or Animated_Decor_Label

  // The map tick, after the alcove preview (static, then animated), when the
  // hover cell lies on the map: the decoration(s) of this window's kind on a
  // hover cell inside the ring, whatever the level's set.
  void Show_Hover_Cell();

 protected:
  enum class Kind { Static, Animated };
  Preview_Decors(Kind kind, QWidget* parent);

 private:
  Kind kind_;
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

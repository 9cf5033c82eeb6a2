// The door preview: picture, slot and properties of the door on the hover cell.
#pragma once

#include <QFrame>

class Canvas;
class QLabel;

class Preview_Doors : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_Doors(QWidget* parent);

  Canvas* Door_Preview;
  QLabel* Label5;  // "Up to 100"
  QLabel* Door_ID_Label;
  QFrame* Shape1;
  QLabel* Horizontal_Door_Label;
  QFrame* Shape2;
  QLabel* Locked_Door_Label;
  QFrame* Shape3;
  QLabel* Have_Button_Door_Label;

  // The map tick, after the wall preview, when the hover cell lies on the map:
  // the door(s) on a hover cell inside the ring, in the level's set.
  void Show_Hover_Cell();
};

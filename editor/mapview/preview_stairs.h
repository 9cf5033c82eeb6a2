// The stair preview: picture, slot, type, facing and destination of the
// stair on the hover cell.
#pragma once

#include <QFrame>

class Canvas;
class QLabel;

class Preview_Stairs : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_Stairs(QWidget* parent);

  Canvas* Stair_Preview;
  QLabel* Label5;  // "Up to 100"
  QLabel* Stair_ID_Label;
  QFrame* Shape1;
  QLabel* Stair_Type_Label;
  QFrame* Shape2;
  QLabel* Stair_face_Label;
  QFrame* Shape3;
  QLabel* Destination_Direction_Label;
  QLabel* Label12;  // "Destination X:"
  QLabel* Stair_Destination_x_Label;
  QLabel* Label11;  // "Destination Y:"
  QLabel* Stair_Destination_y_Label;
  QLabel* Label10;  // "Destination Level:"
  QLabel* Stair_Destination_Level_label;

  // The map tick, after the door preview, when the hover cell lies on the
  // map: the stair(s) on a hover cell inside the ring, in the level's set.
  void Show_Hover_Cell();
};

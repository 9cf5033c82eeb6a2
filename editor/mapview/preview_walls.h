// The wall preview: the four sides of the hover cell, as the game draws them.
#pragma once

#include <QFrame>

class Canvas;
class QLabel;

class Preview_walls : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_walls(QWidget* parent);

  QLabel* North_Label;
  QLabel* South_Label;
  QLabel* West_Label;
  QLabel* East_Label;
  Canvas* North_Preview;  // Face_Side 1
  Canvas* South_Preview;  // 2
  Canvas* West_Preview;   // 3
  Canvas* East_Preview;   // 4
  // The same boxes by Face_Side - 1.
  Canvas* Side_Previews[4];

  // The map tick, after the grid, when the hover cell lies on the map (0..31):
  // each side's picture in the level's set, into the boxes the tick cleared.
  void Show_Hover_Cell();
};

// The alcove preview: picture, slot, facing and the five items of the alcove
// on the hover cell.
#pragma once

#include <QFrame>

class Canvas;
class QLabel;

class Preview_Alcoves : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once.
  explicit Preview_Alcoves(QWidget* parent);

  Canvas* Alcove_Preview;
  QLabel* Label5;  // "Up to 100"
  QLabel* Alcove_ID_Label;
  QFrame* Shape1;
  QLabel* Alcove_face_Label;
  // Item slots 1..5, seeded with the design picture Item03; the tick never clears them.
  Canvas* Alcove_preview_item1;
  Canvas* Alcove_preview_item2;
  Canvas* Alcove_preview_item3;
  Canvas* Alcove_preview_item4;
  Canvas* Alcove_preview_item5;
  // The same by item slot 0..4.
  Canvas* Item_Previews[5];

  // The map tick, after the stair preview, when the hover cell lies on the
  // map: the alcove(s) on a hover cell inside the ring, in the level's set.
  void Show_Hover_Cell();
};

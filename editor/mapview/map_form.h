// The map window: the level being edited, redrawn by its 30 ms tick, and the
// mouse that paints walls and places and erases objects on it.
#pragma once

#include <QFrame>

#include "editor/core/map_editing.h"

class Canvas;
class Main_Form;
class QScrollBar;
class QTimer;

class Map_Form : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once, in its client area. The timer starts at
  // once unless told otherwise (tests call tick() themselves).
  Map_Form(Main_Form* frame, QWidget* parent, bool start_timer);

  // The frame whose panel, palettes and previews the tick writes.
  Main_Form* const Frame;

  Canvas* Map;          // 1025 x 418, no frame; the mouse paints and erases here
  QScrollBar* VScroll1;  // the level row shown at the top: 0..19
  QTimer* Timer1;        // 30 ms

  // The tick's parts, in its order; public for the benchmark of each. `level`
  // is Current_Level as the tick found it, `top_row` VScroll1's value.
  void Clear_Boxes();
  void Draw_Cell_Tiles(int level, int top_row);
  void Draw_Objects(int level, int top_row);
  void Draw_Grid();
  void Show_Previews();
  void Animate_Floor_Palette();
  void Write_Labels();  // also takes Current_Level from the level selector
  void Draw_Start_Arrow(int top_row);

  // Map's mouse events (Button: 1 left, 2 right, 4 middle, summed for a move;
  // Shift is not used). A press is handled as a move with that button held.
  void Map_MouseDown(int Button, int Shift, double X, double Y);
  void Map_MouseMove(int Button, int Shift, double X, double Y);
  // Map_MouseMove, at each event: the controls map editing reads.
  Map_Editing::Map_Controls Read_Controls() const;

 public slots:
  // Timer1's timeout, and tests: one redraw of the map, the previews and the labels.
  void tick();
  void Timer1_Timer() { tick(); }

 protected:
  // Map's mouse events arrive here.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

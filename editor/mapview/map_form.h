// The map window: the level being edited, redrawn by its 30 ms tick.
#pragma once

#include <QFrame>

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

 public slots:
  // Timer1's timeout, and tests: one redraw of the map, the previews and the labels.
  void tick();
  void Timer1_Timer() { tick(); }
};

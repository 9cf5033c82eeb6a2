#include "mapview/map_form.h"

#include <QScrollBar>
#include <QTimer>

#include "mapview/canvas.h"
#include "tools/form_controls.h"

Map_Form::Map_Form(Main_Form* frame, QWidget* parent, bool start_timer) : QFrame(parent), Frame(frame) {
  setObjectName(QStringLiteral("Map_Form"));
  setAutoFillBackground(true);
  Map = Add_Picture(this, "Map", {0, 0, 15375, 6277}, 0, Canvas::Background::Base);
  Map->clear();
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  Place(VScroll1, {15370, 0, 255, 6277});
  VScroll1->setRange(0, 19);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(1);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(30);
  connect(Timer1, &QTimer::timeout, this, &Map_Form::Timer1_Timer);
  if (start_timer) Timer1->start();
}

void Map_Form::tick() {}

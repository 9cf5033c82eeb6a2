/*
 * Converts each twips value with tw and offsets by the parent's contents corner, or by (0, 0)
 * without a parent.
 */
#include "widgets/twips.h"

#include <QWidget>

void placeTw(QWidget* widget, double left, double top, double width, double height) {
  QPoint origin;
  if (QWidget* parent = widget->parentWidget()) origin = parent->contentsRect().topLeft();
  widget->setGeometry(origin.x() + tw(left), origin.y() + tw(top), tw(width), tw(height));
}

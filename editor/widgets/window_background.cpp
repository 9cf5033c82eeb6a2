/*
 * Fills the window with its palette brush, so areas beyond the picture still get painted.
 */
#include "widgets/window_background.h"

#include <QPainter>
#include <QWidget>

#include "widgets/picture_store.h"

void Paint_Background(QWidget* window, const QString& name) {
  QPainter painter(window);
  painter.fillRect(window->rect(), window->palette().window());
  painter.drawImage(0, 0, picture(name));
}

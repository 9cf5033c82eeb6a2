// What a picture of a whole window shows where one of its widgets lies: the
// shot tests read the map, the labels and the palette's pictures off it.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "widgets/canvas.h"

// Where `w` lies in a picture of `window`.
inline QRect Area_In(const QWidget* w, const QWidget* window) {
  return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// Where a canvas's drawing area (its image) lies in a picture of `window`.
inline QRect Drawing_Area_In(const Canvas* c, const QWidget* window) {
  return c->contentsRect().translated(c->mapTo(window, QPoint(0, 0)));
}

// Whether every pixel of `area` has one colour (nothing drawn there).
inline bool Uniform(const QImage& shot, const QRect& area) {
  const QRgb first = shot.pixel(area.topLeft());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shot.pixel(x, y) != first) return false;
  return true;
}

// Whether `picture` appears whole somewhere inside `area` (a shot converted to
// Format_RGB32, as the pictures are).
inline bool Shows_Somewhere(const QImage& shot, const QRect& area, const QImage& picture) {
  const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = area.top(); y + wanted.height() - 1 <= area.bottom(); ++y)
    for (int x = area.left(); x + wanted.width() - 1 <= area.right(); ++x)
      if (shot.copy(x, y, wanted.width(), wanted.height()) == wanted) return true;
  return false;
}

// A map cell's pixels in the shot, its grid lines (top row, left column) left out.
inline QImage Map_Cell_In(const QImage& shot, const QRect& map_area, int x, int row) {
  return shot.copy(map_area.left() + 32 * x + 1, map_area.top() + 32 * row + 1, 31, 31);
}

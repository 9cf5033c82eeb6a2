// A started editor whose map tick and mouse the tests drive by hand: the
// model starts as a fresh run's, the timer is stopped, and helpers read the
// pictures drawn and send real mouse events to the map.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "core/model_fixture.h"
#include "editor_fixture.h"
#include "widgets/canvas.h"
#include "widgets/picture_store.h"
#include "widgets/up_down.h"

namespace map_test {

using namespace Variables;
using namespace Types;

class Map_View : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_test::Clear_Model();
    editor = std::make_unique<Started_Editor>();
  }

  Main_Form& form() { return **editor; }
  Map_Form& map() { return *form().map_form; }
  void tick() { map().tick(); }

  // The picture drawn at a map cell for scroll value `top_row`.
  QImage Map_Cell(int x, int y, int top_row = 0) {
    return map().Map->image().copy(32 * x, 32 * (y - top_row), 32, 32);
  }
  // Pixels of a cell with its grid lines (top row and left column) left out.
  static QImage Inside(const QImage& cell) { return cell.copy(1, 1, cell.width() - 1, cell.height() - 1); }
  // Whether a box shows `name` from its corner, over the part both cover.
  static bool Shows(const Canvas* box, const char* name) {
    const QImage& p = picture(QString::fromLatin1(name));
    const QRect part = p.rect().intersected(box->image().rect());
    return box->image().copy(part) == p.copy(part);
  }
  // Whether a box holds nothing but its background.
  static bool Blank(const Canvas* box) {
    QImage blank(box->image().size(), QImage::Format_RGB32);
    blank.fill(box->backgroundColour());
    return box->image() == blank;
  }

  // A real event on the map picture, at a pixel of it.
  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    Canvas* m = map().Map;
    QMouseEvent e(type, at, m->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(m, &e);
  }
  void Press(QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    Send(QEvent::MouseButtonPress, at, button, held);
  }
  void Move(QPointF at, Qt::MouseButtons held = Qt::NoButton) { Send(QEvent::MouseMove, at, Qt::NoButton, held); }
  // The middle of map cell (x, row on the picture).
  static QPointF Centre(int x, int row) { return QPointF(32 * x + 16, 32 * row + 16); }
  // Hover cell (x, y) of the shown rows, by a move without a button.
  void Hover(int x, int y) { Move(Centre(x, y - map().VScroll1->value())); }

  std::unique_ptr<Started_Editor> editor;
};

}  // namespace map_test

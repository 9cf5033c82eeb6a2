/*
 * Builds the spinner from two auto-repeating arrow buttons that never take focus; each click moves
 * value_ by one through setValue, and resizeEvent stacks the arrows to fill the widget.
 */
#include "widgets/up_down.h"

#include <QToolButton>
#include <algorithm>

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      value_(std::clamp(1, minimum_, maximum_)),
      up_(makeArrow(this, Qt::UpArrow, "up")),
      down_(makeArrow(this, Qt::DownArrow, "down")) {
  connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
  connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
}

void UpDown::setValue(int value) {
  value = std::clamp(value, minimum_, maximum_);
  // Returning before the assignment keeps changed() silent at a bound: at the maximum, an up click
  // clamps back to the same value.
  if (value == value_) return;
  value_ = value;
  emit changed(value_);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The upper arrow takes the smaller half when the height is odd.
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

// The up-down spinner: two stacked arrow buttons and a value bound to no
// other control; its owner shows the value in a label of its own.
#pragma once

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
  Q_OBJECT

 public:
  // Window constructors: a spinner from `minimum` to `maximum`, starting at 1
  // (or the nearer bound when 1 lies outside).
  UpDown(int minimum, int maximum, QWidget* parent = nullptr);

  int value() const { return value_; }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // Code and tests: moves to `value` clamped to the bounds; emits changed()
  // only when the value moves, like the arrows.
  void setValue(int value);

  // Tests click these with QTest::mouseClick.
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  // The value moved (an arrow held at a bound sends nothing).
  void changed(int value);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int minimum_;
  int maximum_;
  int value_;
  QToolButton* up_;
  QToolButton* down_;
};

// The properties dialog: the party's start level, cell and direction, written
// into Party_Start at every change. A child window without border.
#pragma once

#include <QFrame>
#include <functional>

class Canvas;
class QComboBox;
class QLabel;
class QPushButton;
class UpDown;

class Adv_Properties : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once; built hidden and loaded by start-up.
  explicit Adv_Properties(QWidget* parent);

  Canvas* Picture2;  // the darker panel holding the start controls
  QPushButton* Command1;  // "Close Properties"
  QLabel* Label7;
  QLabel* Label6;
  // Inside Picture2.
  QLabel* Label1;
  QLabel* floor_label;
  UpDown* UpDown1;  // start level, 1..50
  QLabel* Label2;
  QLabel* Map_x_label;
  UpDown* UpDown2;  // start X, 1..30
  QLabel* Label3;
  QLabel* Map_y_label;
  UpDown* UpDown3;  // start Y, 1..30
  QLabel* Label5;
  QComboBox* direction;

  bool Loaded() const { return loaded_; }
  // Start-up (the model's widget step): the load handler, once per run; a
  // second call does nothing. Fills the direction list, writes Party_Start
  // and the labels and places the window. Leaves the window hidden.
  void Form_Load();

  // What "Close Properties" brings back; Main_Form gives it.
  std::function<void()> Close;

 public slots:
  // The direction list's Click, by the author or by the load handler.
  void direction_Click();
  // The spinners: each writes its label and its part of Party_Start at once.
  void UpDown1_Change();
  void UpDown2_Change();
  void UpDown3_Change();
  // "Close Properties".
  void Command1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool loaded_ = false;
};

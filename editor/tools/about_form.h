// The about window: title picture, version, credit and "Welcome". A separate
// modal window, shown as the splash at start-up and by the menu's "About".
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class About_Form : public QDialog {
  Q_OBJECT
 public:
  // Main_Form's constructor, once. `on_load` is the load handler's work
  // (hiding the properties dialog); `on_welcome` enables the main window.
  About_Form(QWidget* parent, std::function<void()> on_load, std::function<void()> on_welcome);

  QPushButton* Command1;  // "Welcome"
  QLabel* Label5;         // the credit
  QLabel* Label4;
  QLabel* Label3;
  QLabel* Label2;
  QLabel* Label1;

  bool Loaded() const { return loaded_; }
  // Start-up without the splash: the load handler counts as run.
  void Mark_Loaded() { loaded_ = true; }
  // Start-up and "About": runs the load handler at the first showing, then
  // shows the window modally until "Welcome".
  void Show_Modal();

 public slots:
  void Command1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Escape and the window manager's close act as "Welcome", so the main
  // window is enabled again whichever way the window goes.
  void reject() override { Command1_Click(); }

 private:
  std::function<void()> on_load_;
  std::function<void()> on_welcome_;
  bool loaded_ = false;
};

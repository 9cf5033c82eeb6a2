// Grvk_Editor: the adventure editor. Builds the frame with every window, shows
// it, and lets the splash and the rest of the start-up run once it is up.
#include <QApplication>
#include <QTimer>

#include "main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Main_Form frame;
  frame.show();
  QTimer::singleShot(0, &frame, &Main_Form::Finish_Start_Up);
  return QApplication::exec();
}

// Grvk_Editor: the adventure editor. Starts the Qt application and its frame.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle(QStringLiteral("Grimvault adventure editor"));
  frame.show();
  return QApplication::exec();
}

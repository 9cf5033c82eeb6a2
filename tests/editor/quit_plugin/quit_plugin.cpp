// A test-only Qt generic plugin: loaded into the real editor through
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=grvkquit, it does what an author
// does to leave: closes the splash, then chooses Quit from the main window's
// menu. The program itself knows nothing of it.
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

// Made by the plugin at start-up; looks for its moment every 50 ms until Quit is chosen.
class Quit_Chooser : public QObject {
 public:
  explicit Quit_Chooser(QObject* parent) : QObject(parent) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
      if (Step()) timer->stop();
    });
    timer->start(50);
  }

 private:
  // The timer, every 50 ms: one step of leaving; true once Quit has been chosen.
  static bool Step() {
    // The splash is modal: the author closes it first.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      return false;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* frame = qobject_cast<QMainWindow*>(top);
      if (!frame || !frame->isVisible() || !frame->isEnabled()) continue;
      for (QMenu* menu : frame->findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
          if (item->text() != QLatin1String("Quit")) continue;
          qInfo("grvkquit: choosing Quit");
          item->trigger();
          return true;
        }
      }
    }
    return false;
  }
};

}  // namespace

class Quit_Plugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quit_plugin.json")

 public:
  // Qt, while the application starts, for the key "grvkquit".
  QObject* create(const QString& key, const QString&) override {
    if (key.compare(QLatin1String("grvkquit"), Qt::CaseInsensitive) != 0) return nullptr;
    return new Quit_Chooser(nullptr);
  }
};

#include "quit_plugin.moc"

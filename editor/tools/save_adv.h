// The save dialog: the adventure's name and the button that writes it into
// the save folder. A child window without border, as large as the frame.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Save_Adv : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once; built hidden. `folder` is where adventures
  // go, `beep` the sign of a save, `report` tells the author of a failed save
  // (the full path, then the system's error).
  Save_Adv(QWidget* parent, QString folder, std::function<void()> beep,
           std::function<void(const QString& path, const QString& error)> report);

  QLineEdit* Save_Adventure_Name;
  QListWidget* Adventure_List;  // stays empty
  QPushButton* Command1;        // "Save Adventure"
  QPushButton* Command2;        // "Cancel"
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label2;
  QLabel* Label4;

  // The save's surroundings, given by Main_Form's options.
  QString Folder;
  std::function<void()> Beep;
  std::function<void(const QString& path, const QString& error)> Report_Error;

  // Placed by its first showing only, as the runtime's load handler.
  bool Loaded() const { return loaded_; }
  // Main_Form's "Save": the load handler at the first showing, then show.
  void Show_Modeless();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Load();
  bool loaded_ = false;
};

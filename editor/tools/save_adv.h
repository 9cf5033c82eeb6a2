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
  // What the save has to tell beyond the beep: a name it cannot use, a value
  // the file cannot hold, the levels whose walls the file leaves out.
  QLabel* Save_Notice;

  // The save's surroundings, given by Main_Form's options.
  QString Folder;
  std::function<void()> Beep;
  std::function<void(const QString& path, const QString& error)> Report_Error;

  // Placed by its first showing only, as the runtime's load handler.
  bool Loaded() const { return loaded_; }
  // Main_Form's "Save": the load handler at the first showing, then show
  // without the last save's message.
  void Show_Modeless();

 public slots:
  // "Save Adventure": checks the name, writes the whole file in one go into
  // the folder (made when missing), beeps; a failure keeps the earlier file.
  void Command1_Click();
  // "Cancel": hides the dialog; the name stays.
  void Command2_Click();
  // The name box or the list takes or loses the focus: light yellow, or white.
  void Save_Adventure_Name_GotFocus();
  void Save_Adventure_Name_LostFocus();
  void Adventure_List_GotFocus();
  void Adventure_List_LostFocus();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  bool loaded_ = false;
};

// The editor's frame: the menus, the client area with every child window, and
// the bottom panel with the level selector and the layer switch.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

class About_Form;
class Adv_Properties;
class Map_Form;
class Preview_Alcoves;
class Preview_Animated_Decors;
class Preview_Doors;
class Preview_Stairs;
class Preview_Static_Decors;
class Preview_walls;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Save_Adv;
class Tools1;
class Tools2;
class UpDown;

// The folder adventures are saved into: "grvk" in the home folder ("c:\grvk"
// on Windows). Not a setting: the program always uses it.
QString Default_Save_Folder();

// What the program and the tests choose differently.
struct Main_Form_Options {
  bool Splash = true;       // the about window at start-up
  bool Start_Timer = true;  // the map's 30 ms tick; tests call tick() themselves
  QString Save_Folder = Default_Save_Folder();
  std::function<void()> Beep;  // empty: the system beep
  // A failed save, with the full path and the system's error. Empty: a message box.
  std::function<void(const QString& path, const QString& error)> Report_Error;
};

class Main_Form : public QMainWindow {
  Q_OBJECT
 public:
  // main() and the tests: the start-up up to the walls palette fill; with the
  // splash off, the rest of it too.
  explicit Main_Form(const Main_Form_Options& options = {});
  ~Main_Form() override;

  // main(), queued after show(): the splash, then the floor palette, the item
  // lists, the destination labels, the direction list and the alcove caption.
  // Runs once; the constructor runs it itself when the splash is off.
  void Finish_Start_Up();

  // The layers: the six previews in their fixed order.
  QWidget* Preview(int i) const { return previews_[i]; }
  // Everyone who changes a palette: the keyboard focus goes to null_text.
  void Give_Focus_Back();
  // The layer commands and the palettes' tabs: shows preview `shown` (0..5),
  // hides the others of the first `among` in their order, sends the shown one
  // to the back.
  void Choose_Preview(int shown, int among = 6);

  // Child windows, built once and never destroyed.
  Map_Form* map_form;
  Tools1* tools1;
  Tools2* tools2;
  Preview_walls* preview_walls;
  Preview_Doors* preview_doors;
  Preview_Stairs* preview_stairs;
  Preview_Alcoves* preview_alcoves;
  Preview_Static_Decors* preview_static_decors;
  Preview_Animated_Decors* preview_animated_decors;
  Adv_Properties* adv_properties;
  Save_Adv* save_adv;
  About_Form* about_form;

  QWidget* Client_Area;  // 1044 x 584: the child windows' parent

  // The bottom panel and its controls.
  QFrame* Picture1;
  QLabel* Label4;
  QLabel* current_level_label;
  UpDown* UpDown1;  // the level selector, 1..50
  QLabel* Label1;
  QLabel* Map_x_label;
  QLabel* Label2;
  QLabel* Map_y_label;
  QLabel* Label3;
  QLabel* wallset_label;
  QLabel* Level_Discription;
  QPushButton* Previous_Layer;
  QLabel* Layer_Label;
  QLabel* Selected_Layer_Label;  // "WALLS" or "FLOOR": the layer itself
  QPushButton* Next_Layer;
  QLineEdit* null_text;

  // The menus and their items.
  QMenu* adventure;
  QAction* new_;
  QAction* save_;
  QAction* load_;
  QAction* separator1;
  QAction* properties_;
  QAction* separator2;
  QAction* quit;
  QMenu* Layers_;
  QAction* Wall_Layer_;
  QAction* Floor_Layer_;
  QAction* Monsters_Layer_;
  QMenu* Help_;
  QAction* Help_Index_;
  QAction* Separator3;
  QAction* About_;

 public slots:
  void Wall_Layer__Click();
  void Floor_Layer__Click();
  void Next_Layer_Click();
  void Previous_Layer_Click();
  void properties__Click();
  void save__Click();
  void About__Click();
  void quit_Click();
  void UpDown1_Change();
  // Adv_Properties' "Close Properties".
  void Close_Properties();

 private:
  void Build_Panel();
  void Build_Menus();
  bool splash_;
  bool finished_ = false;
  QWidget* previews_[6];
};

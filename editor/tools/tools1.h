// The walls palette: wall kinds and sides, door kinds and settings, stair kinds
// with facing and destination, alcove facing and its five item slots. The
// author's tool choice lives in these controls; map editing reads them.
#pragma once

#include <QFrame>

class Canvas;
class Main_Form;
struct ImageLists;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
struct Set_Palette;
class Tab_Control;
class UpDown;

class Tools1 : public QFrame {
  Q_OBJECT
 public:
  // Main_Form's constructor, once: every control with its design state.
  explicit Tools1(QWidget* parent);

  // The palette's image lists (Wallset02 .. Alcove_Items), shared from the store.
  const ImageLists& Image_Lists;

  Tab_Control* SSTab1;  // tabs "Walls", "Doors", "Stairs", "Alcoves"

  // Tab 0 "Walls".
  QLabel* Label1;
  QComboBox* ImageCombo1;
  QLabel* Label3;
  QCheckBox* North_Side;
  QCheckBox* South_Side;
  QCheckBox* West_Side;
  QCheckBox* East_Side;
  QLabel* Label2;
  QLabel* selected_wall_label;

  // Tab 1 "Doors".
  QLabel* Label5;
  QComboBox* ImageCombo2;
  QLabel* Label9;
  QFrame* Frame1;
  QButtonGroup* Frame1_Options;  // Horizontal_door, Vertical_door: none on until start-up
  QRadioButton* Horizontal_door;
  QRadioButton* Vertical_door;
  QLabel* Label7;
  QFrame* Frame2;
  QCheckBox* Door_without_button;
  QCheckBox* Locked_door;
  QLabel* Label6;
  QLabel* selected_door_label;
  QLabel* Label8;  // the forest message, hidden at design

  // Tab 2 "Stairs".
  QLabel* Label4;
  QComboBox* ImageCombo3;
  QLabel* Label11;
  QFrame* Frame3;
  QButtonGroup* Frame3_Options;
  QRadioButton* Faces_north;
  QRadioButton* Faces_south;
  QRadioButton* Faces_west;
  QRadioButton* Faces_east;
  QLabel* Label12;
  QFrame* Frame4;
  QLabel* Label15;
  QLabel* stair_map_x_label;
  UpDown* UpDown2;  // destination x, 1..30
  QLabel* Label17;
  QLabel* stair_map_y_label;
  UpDown* UpDown3;  // destination y, 1..30
  QLabel* Label14;
  QLabel* destination_level_label;
  UpDown* UpDown1;  // destination level, 1..50
  QLabel* Label13;
  QComboBox* Destination_Direction;
  QLabel* Label16;
  QLabel* selected_stair_label;

  // Tab 3 "Alcoves".
  QLabel* Label10;
  Canvas* Alcove_Picture;
  QLabel* Label18;
  QFrame* Frame5;
  QButtonGroup* Frame5_Options;
  QRadioButton* Alcove_Faces_North;
  QRadioButton* Alcove_Faces_South;
  QRadioButton* Alcove_Faces_West;
  QRadioButton* Alcove_Faces_East;
  QLabel* Label19;
  Tab_Control* SSTab2;  // tabs "Item1" to "Item5"
  QLabel* selected_alcove_label;
  // Item slot k (1..5) is ImageCombo[k + 3] with Alcove_Item<k>_Label.
  QComboBox* ImageCombo4;
  QComboBox* ImageCombo5;
  QComboBox* ImageCombo6;
  QComboBox* ImageCombo7;
  QComboBox* ImageCombo8;
  QLabel* Alcove_Item1_Label;
  QLabel* Alcove_Item2_Label;
  QLabel* Alcove_Item3_Label;
  QLabel* Alcove_Item4_Label;
  QLabel* Alcove_Item5_Label;
  // The same, by item slot 0..4.
  QComboBox* Item_Lists[5];
  QLabel* Item_Labels[5];

  // Main_Form's constructor, right after building the palette: the handlers
  // read the frame's layer caption, show its previews and give the focus back.
  void Attach(Main_Form* frame);
  Main_Form* Frame = nullptr;

 public slots:
  // A tab chosen, by the author or by code: on the walls layer, its preview.
  void SSTab1_Click();
  // An entry of the wall, door or stair list chosen: names it.
  void ImageCombo1_Click();
  void ImageCombo2_Click();
  void ImageCombo3_Click();
  // An entry of item slot k (1..5, ImageCombo4 .. ImageCombo8) chosen: names it.
  void Item_List_Click(int k);
  // "Door Without Button" clicked: the door pictures with or without a button,
  // "Locked Door" shown or hidden.
  void Door_without_button_Click();
  // A side box clicked: the focus goes back.
  void Side_Click();
  // A destination spinner moved: its number label follows.
  void UpDown1_Change();
  void UpDown2_Change();
  void UpDown3_Change();

 private:
  // The palette of the level being edited's set; nullptr for a set without one.
  const Set_Palette* Current_Palette() const;
  void Give_Focus_Back();
};

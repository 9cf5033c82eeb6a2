/*
 * Builds the palette frame of four tabs for walls, doors, stairs and alcoves; each page holds its
 * picture list, side or orientation controls and a label for the chosen entry. The constructor
 * only lays out and styles the widgets. Helpers in the anonymous namespace give each kind of
 * caption its colour and size, grow image lists to fit their pictures and tie radio buttons into
 * exclusive groups. On the alcove tab, a nested tab control carries five item slots. These are
 * reachable both through the numbered members and through the Item_Lists and Item_Labels arrays,
 * which point at the same widgets.
 */
#include "tools/tools1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/image_lists.h"
#include "widgets/tab_control.h"
#include "widgets/up_down.h"

namespace {

const QColor kRed(255, 0, 0);

// Page headings are red at 12 points; Small_Heading below uses 8.25 points for the captions above
// each selected-entry label.
QLabel* Heading(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Add_Label(parent, name, text, r, {kRed, 12});
}

QLabel* Small_Heading(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Add_Label(parent, name, text, r, {kRed, 8.25});
}

// The four wall-side boxes share this olive, bold, 9.75-point style.
QCheckBox* Side_Box(QWidget* parent, const char* name, const QString& text, Twips r) {
  QCheckBox* c = Add_Check(parent, name, text, r);
  Set_Text_Colour(c, QColor(128, 128, 0));
  c->setFont(editorFont(9.75, true));
  return c;
}

// Starts at "00" in the same magenta style as the properties frame's numbers; the constructor does
// not set it from its spinner.
QLabel* Number_Label(QWidget* parent, const char* name, Twips r) {
  return Add_Label(parent, name, QStringLiteral("00"), r, {QColor(255, 0, 255), 13.5, Qt::AlignHCenter});
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, Twips r) {
  return Add_Label(parent, name, text, r, {QColor(), 9.75});
}

// An image combo box grows to show its pictures whole.
void Fit_Pictures(QComboBox* c, QSize picture) {
  // The height grows to the picture height plus 8 and never shrinks, and the width stays: a combo
  // 22 pixels tall with 32x32 pictures becomes 40, while one already 65 tall stays 65.
  c->setIconSize(picture);
  c->resize(c->width(), std::max(c->height(), picture.height() + 8));
}

// The group is a child of owner, which deletes it, and it is exclusive, so checking one button
// unchecks the others in the set.
QButtonGroup* Options(QWidget* owner, std::initializer_list<QRadioButton*> buttons) {
  auto* g = new QButtonGroup(owner);
  g->setExclusive(true);
  for (QRadioButton* b : buttons) g->addButton(b);
  return g;
}

}  // namespace

// Image_Lists is a reference member, so it can only be bound here in the initializer list.
Tools1::Tools1(QWidget* parent) : QFrame(parent), Image_Lists(imageLists()) {
  setObjectName(QStringLiteral("Tools1"));
  Make_Dialog_Border(this);

  // The titles fix the page order, so page(0) to page(3) below are Walls, Doors, Stairs and
  // Alcoves.
  SSTab1 = new Tab_Control("SSTab1",
                           {QStringLiteral("Walls"), QStringLiteral("Doors"), QStringLiteral("Stairs"),
                            QStringLiteral("Alcoves")},
                           {30, 30, 9255, 2175}, this);

  // Tab 0 "Walls".
  QWidget* t = SSTab1->page(0);
  // Rectangles of page widgets are in twips, measured from the page's corner.
  Label1 = Heading(t, "Label1", QStringLiteral("Select wall"), {210, 330, 1365, 255});
  ImageCombo1 = Add_Combo(t, "ImageCombo1", {90, 660, 1545, 975});
  // Each list has its own picture size: walls 80x59, doors 96x70, stairs 84x63 and alcove items
  // 32x32.
  Fit_Pictures(ImageCombo1, {80, 59});
  Label3 = Heading(t, "Label3", QStringLiteral("Change side"), {2400, 330, 1575, 255});
  North_Side = Side_Box(t, "North_Side", QStringLiteral("North Side"), {1740, 630, 1455, 255});
  South_Side = Side_Box(t, "South_Side", QStringLiteral("South Side"), {1740, 870, 1455, 255});
  West_Side = Side_Box(t, "West_Side", QStringLiteral("West Side"), {3270, 660, 1455, 255});
  East_Side = Side_Box(t, "East_Side", QStringLiteral("East Side"), {3270, 870, 1455, 255});
  Label2 = Small_Heading(t, "Label2", QStringLiteral("Selected wall"), {1920, 1590, 1215, 225});
  selected_wall_label =
      Add_Display_Label(t, "selected_wall_label", QStringLiteral("Label3"), {90, 1830, 3075, 255});

  // Tab 1 "Doors".
  t = SSTab1->page(1);
  Label5 = Heading(t, "Label5", QStringLiteral("Select door"), {210, 330, 1545, 255});
  ImageCombo2 = Add_Combo(t, "ImageCombo2", {90, 660, 1785, 330});
  Fit_Pictures(ImageCombo2, {96, 70});
  Label9 = Heading(t, "Label9", QStringLiteral("Orientation"), {2400, 330, 1455, 315});
  Frame1 = Add_Frame(t, "Frame1", {1980, 630, 2415, 795});
  Horizontal_door =
      Add_Option(Frame1, "Horizontal_door", QStringLiteral("Horizontal Door"), {90, 150, 2235, 255});
  Vertical_door =
      Add_Option(Frame1, "Vertical_door", QStringLiteral("Vertical Door"), {90, 420, 2205, 255});
  for (QRadioButton* b : {Horizontal_door, Vertical_door}) b->setFont(editorFont(12, true));
  // Unlike the stair and alcove groups, neither door option is checked here.
  Frame1_Options = Options(this, {Horizontal_door, Vertical_door});
  Label7 = Heading(t, "Label7", QStringLiteral("Settings"), {4920, 330, 1095, 315});
  Frame2 = Add_Frame(t, "Frame2", {4530, 630, 1875, 915});
  // Both boxes run to the frame's inside edge (its 1875 less a 30-twip border
  // each side), which gives "Door Without Button" room at 11 px in the narrow
  // face; in Liberation Sans it would still not fit.
  Door_without_button = Add_Check(Frame2, "Door_without_button",
                                  QStringLiteral("Door Without Button"), {120, 210, 1695, 345});
  Locked_door = Add_Check(Frame2, "Locked_door", QStringLiteral("Locked Door"), {120, 570, 1695, 285});
  // Both door settings get blue text in the narrow, bold, 11-point face that the comment above
  // allows for.
  for (QCheckBox* c : {Door_without_button, Locked_door}) {
    Set_Text_Colour(c, QColor(0, 0, 255));
    c->setFont(narrowFont(11, true));
  }
  Label6 = Small_Heading(t, "Label6", QStringLiteral("Selected door"), {1920, 1590, 1245, 225});
  selected_door_label =
      Add_Display_Label(t, "selected_door_label", QStringLiteral("Label3"), {90, 1830, 3075, 255});
  // Label8's rectangle overlaps the selected-door label's row; while hidden, it does not cover
  // that label.
  Label8 = Add_Label(t, "Label8", QStringLiteral("Label4"), {90, 1770, 8805, 285});
  Label8->hide();

  // Tab 2 "Stairs".
  t = SSTab1->page(2);
  Label4 = Heading(t, "Label4", QStringLiteral("Select staircase"), {210, 330, 2025, 255});
  ImageCombo3 = Add_Combo(t, "ImageCombo3", {90, 660, 1605, 330});
  Fit_Pictures(ImageCombo3, {84, 63});
  Label11 = Heading(t, "Label11", QStringLiteral("Orientation"), {2340, 330, 1455, 315});
  Frame3 = Add_Frame(t, "Frame3", {1920, 570, 2235, 1125});
  Faces_north = Add_Option(Frame3, "Faces_north", QStringLiteral("Stair faces to the North"),
                           {120, 150, 1935, 255});
  Faces_south = Add_Option(Frame3, "Faces_south", QStringLiteral("Stair faces to the South"),
                           {120, 390, 2055, 225});
  Faces_west = Add_Option(Frame3, "Faces_west", QStringLiteral("Stair faces to the West"),
                          {120, 630, 1995, 165});
  Faces_east = Add_Option(Frame3, "Faces_east", QStringLiteral("Stair faces to the East"),
                          {120, 840, 1965, 195});
  // The stair and alcove facing groups are both owned by the palette frame, not by their frames.
  Frame3_Options = Options(this, {Faces_north, Faces_south, Faces_west, Faces_east});
  for (QRadioButton* b : {Faces_north, Faces_south, Faces_west, Faces_east}) b->setFont(narrowFont(11));
  Fit_Indicators({Faces_north, Faces_south, Faces_west, Faces_east});
  // The stair facing starts on North.
  Faces_north->setChecked(true);
  Label12 = Heading(t, "Label12", QStringLiteral("Stair Destination"), {4440, 330, 2835, 315});
  Frame4 = Add_Frame(t, "Frame4", {4290, 570, 3255, 1485});
  Label15 = Caption(Frame4, "Label15", QStringLiteral("Map X:"), {120, 300, 735, 255});
  stair_map_x_label = Number_Label(Frame4, "stair_map_x_label", {840, 240, 375, 285});
  // The destination spinners go up to 30 for X and Y and up to 50 for the level, matching the
  // two-digit labels beside them.
  UpDown2 = Add_Spinner(Frame4, "UpDown2", 30, {1230, 210, 240, 405});
  Label17 = Caption(Frame4, "Label17", QStringLiteral("Map Y:"), {120, 750, 735, 255});
  stair_map_y_label = Number_Label(Frame4, "stair_map_y_label", {840, 690, 375, 285});
  UpDown3 = Add_Spinner(Frame4, "UpDown3", 30, {1230, 660, 240, 405});
  Label14 = Caption(Frame4, "Label14", QStringLiteral("Level:"), {1650, 450, 675, 255});
  destination_level_label = Number_Label(Frame4, "destination_level_label", {2310, 390, 375, 285});
  UpDown1 = Add_Spinner(Frame4, "UpDown1", 50, {2700, 360, 240, 405});
  Label13 = Caption(Frame4, "Label13", QStringLiteral("Direction:"), {690, 1110, 975, 255});
  // The constructor adds no directions, so the placeholder shows until entries are added.
  Destination_Direction = Add_Combo(Frame4, "Destination_Direction", {1740, 1080, 1095, 315});
  Destination_Direction->setPlaceholderText(QStringLiteral("select"));
  Label16 = Small_Heading(t, "Label16", QStringLiteral("Selected Stairs"), {3240, 1710, 885, 375});
  Label16->setWordWrap(true);
  // Its two lines need 26 pixels at 11; the box has 25.
  Label16->setFont(editorFont(7.5, true));
  selected_stair_label =
      Add_Display_Label(t, "selected_stair_label", QStringLiteral("Label3"), {90, 1830, 3075, 255});

  // Tab 3 "Alcoves".
  t = SSTab1->page(3);
  Label10 = Heading(t, "Label10", QStringLiteral("Alcove"), {210, 330, 945, 255});
  Alcove_Picture = Add_Picture(t, "Alcove_Picture", {90, 660, 1265, 945});
  Label18 = Heading(t, "Label18", QStringLiteral("Orientation"), {1770, 330, 1455, 315});
  Frame5 = Add_Frame(t, "Frame5", {1440, 570, 2355, 1125});
  Alcove_Faces_North = Add_Option(Frame5, "Alcove_Faces_North",
                                  QStringLiteral("Alcove faces to the North"), {120, 150, 2115, 255});
  Alcove_Faces_South = Add_Option(Frame5, "Alcove_Faces_South",
                                  QStringLiteral("Alcove faces to the South"), {120, 390, 2175, 225});
  Alcove_Faces_West = Add_Option(Frame5, "Alcove_Faces_West",
                                 QStringLiteral("Alcove faces to the West"), {120, 630, 2145, 165});
  Alcove_Faces_East = Add_Option(Frame5, "Alcove_Faces_East",
                                 QStringLiteral("Alcove faces to the East"), {120, 840, 2145, 195});
  Frame5_Options =
      Options(this, {Alcove_Faces_North, Alcove_Faces_South, Alcove_Faces_West, Alcove_Faces_East});
  for (QRadioButton* b : {Alcove_Faces_North, Alcove_Faces_South, Alcove_Faces_West, Alcove_Faces_East})
    b->setFont(narrowFont(11));
  Fit_Indicators({Alcove_Faces_North, Alcove_Faces_South, Alcove_Faces_West, Alcove_Faces_East});
  // As with the stairs, the alcove facing starts on North.
  Alcove_Faces_North->setChecked(true);
  Label19 = Heading(t, "Label19", QStringLiteral("Items and slots on alcove"), {4830, 330, 3195, 315});
  // A nested tab control on the alcove page, with one page per item slot.
  SSTab2 = new Tab_Control("SSTab2",
                           {QStringLiteral("Item1"), QStringLiteral("Item2"), QStringLiteral("Item3"),
                            QStringLiteral("Item4"), QStringLiteral("Item5")},
                           {3960, 660, 5085, 1395}, t);
  // Object names by slot index: index k is named ImageCombo(k+4) and Alcove_Item(k+1)_Label.
  static const char* const kCombos[5] = {"ImageCombo4", "ImageCombo5", "ImageCombo6", "ImageCombo7",
                                         "ImageCombo8"};
  static const char* const kLabels[5] = {"Alcove_Item1_Label", "Alcove_Item2_Label",
                                         "Alcove_Item3_Label", "Alcove_Item4_Label",
                                         "Alcove_Item5_Label"};
  // Each slot page gets a 32x32 picture list and a bold label reading "No Item in this slot"; for
  // example, k = 2 builds ImageCombo6 and Alcove_Item3_Label on page "Item3".
  for (int k = 0; k < 5; ++k) {
    QWidget* slot = SSTab2->page(k);
    Item_Lists[k] = Add_Combo(slot, kCombos[k], {180, 570, 795, 330});
    Fit_Pictures(Item_Lists[k], {32, 32});
    Item_Labels[k] =
        Add_Label(slot, kLabels[k], QStringLiteral("No Item in this slot"), {1080, 660, 3825, 375});
    Item_Labels[k]->setFont(editorFont(13.5, true));
    Frame_Label(Item_Labels[k]);
  }
  // The named members alias the array entries, so both names reach the same widget. They must be
  // assigned after the loop has filled the arrays.
  ImageCombo4 = Item_Lists[0];
  ImageCombo5 = Item_Lists[1];
  ImageCombo6 = Item_Lists[2];
  ImageCombo7 = Item_Lists[3];
  ImageCombo8 = Item_Lists[4];
  Alcove_Item1_Label = Item_Labels[0];
  Alcove_Item2_Label = Item_Labels[1];
  Alcove_Item3_Label = Item_Labels[2];
  Alcove_Item4_Label = Item_Labels[3];
  Alcove_Item5_Label = Item_Labels[4];
  // Every tab's selected-entry label sits at the same rectangle, 90, 1830, 3075 by 255, so it
  // shows in one place whichever tab is open.
  selected_alcove_label = Add_Display_Label(t, "selected_alcove_label", QStringLiteral("Label3"),
                                            {90, 1830, 3075, 255});
}

/*
 * Fills the wall preview window with one picture box per side under a North, South, West and East
 * caption. Show_Hover_Cell reads the four side codes of the hover cell from Level_Map. It turns
 * each code into a digit and draws that digit's wall picture for the level's set column into the
 * matching box.
 */
#include "mapview/preview_walls.h"

#include <QLabel>

#include "editor/core/level_tables.h"
#include "mapview/preview_controls.h"
#include "widgets/canvas.h"
#include "widgets/model_codes.h"
#include "widgets/picture_store.h"

Preview_walls::Preview_walls(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Preview_walls"));
  Make_Dialog_Border(this);
  Add_Preview_Heading(this, QStringLiteral("Wall Object Preview"), "Label2", {1500, 20, 3205, 375},
                      "Label1", {1520, 50, 3175, 345});
  North_Label = Add_Label(this, "North_Label", QStringLiteral("North"), {750, 480, 495, 195});
  South_Label = Add_Label(this, "South_Label", QStringLiteral("South"), {2040, 480, 495, 195});
  West_Label = Add_Label(this, "West_Label", QStringLiteral("West"), {3360, 480, 495, 195});
  East_Label = Add_Label(this, "East_Label", QStringLiteral("East"), {4740, 480, 495, 195});
  North_Preview = Add_Picture(this, "North_Preview", {330, 720, 1245, 945});
  South_Preview = Add_Picture(this, "South_Preview", {1650, 720, 1245, 945});
  West_Preview = Add_Picture(this, "West_Preview", {2970, 720, 1245, 945});
  East_Preview = Add_Picture(this, "East_Preview", {4290, 720, 1245, 945});
  // Side_Previews lets Show_Hover_Cell reach the boxes by side number minus one, matching the side
  // index of Level_Map.
  Side_Previews[0] = North_Preview;
  Side_Previews[1] = South_Preview;
  Side_Previews[2] = West_Preview;
  Side_Previews[3] = East_Preview;
}

void Preview_walls::Show_Hover_Cell() {
  using namespace Variables;
  // [set column][code digit]
  static const QImage* const pictures[2][7] = {
      {&picture("Wallset_02_00"), &picture("Wallset_02_01"), &picture("Wallset_02_02"), &picture("Wallset_02_03"),
       &picture("Wallset_02_04"), &picture("Wallset_02_05"), &picture("Wallset_02_06")},
      {&picture("Wallset_03_00"), &picture("Wallset_03_01"), &picture("Wallset_03_02"), &picture("Wallset_03_03"),
       &picture("Wallset_03_04"), &picture("Wallset_03_05"), &picture("Wallset_03_06")}};
  const int x = Cursor_X;
  const int y = Cursor_Y;
  // Accepts 0..31, one cell further on each edge than the object previews.
  if (x < 0 || x > 31 || y < 0 || y > 31) return;
  const int column = Set_Column(Level_Set[Current_Level]);
  if (column < 0) return;
  for (int side = 1; side <= 4; ++side) {
    // The last index of Level_Map is the side, 1..4; e.g. side 3 reads the west code and draws
    // into West_Preview.
    const int digit = Code_Digit(Level_Map[Current_Level][x][y][side], 6);
    // A negative digit skips that side and leaves its box as the tick left it.
    if (digit < 0) continue;
    const QImage& p = *pictures[column][digit];
    // One column narrower and two rows taller than the picture: the box clips it.
    Side_Previews[side - 1]->drawPair(QRect(0, 0, 79, 61), p, p);
  }
}

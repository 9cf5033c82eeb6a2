#include "mapview/preview_walls.h"

#include <QLabel>

#include "mapview/preview_controls.h"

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
  Side_Previews[0] = North_Preview;
  Side_Previews[1] = South_Preview;
  Side_Previews[2] = West_Preview;
  Side_Previews[3] = East_Preview;
}

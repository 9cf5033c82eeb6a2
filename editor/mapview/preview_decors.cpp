#include "mapview/preview_decors.h"

#include <QLabel>

#include "mapview/preview_controls.h"

Preview_Decors::Preview_Decors(Kind kind, QWidget* parent) : QFrame(parent) {
  const bool animated = kind == Kind::Animated;
  setObjectName(animated ? QStringLiteral("Preview_Animated_Decors")
                         : QStringLiteral("Preview_Static_Decors"));
  Make_Dialog_Border(this);
  const QString title =
      animated ? QStringLiteral("Animated Decors Preview") : QStringLiteral("Static Decors Preview");
  const double title_width = animated ? 3750 : 3210;
  Add_Preview_Heading(this, title, "Label2", {210, 120, title_width, 375}, "Label1",
                      {225, 150, animated ? 3750.0 : 3180.0, 345});
  // Only the static window centres its "Properties".
  const double properties_left = animated ? 4035 : 3390;
  Add_Preview_Heading(this, QStringLiteral("Properties"), "Label3", {properties_left, 120, 2205, 375},
                      "Label4", {properties_left + 15, 150, 2205, 345},
                      animated ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
  Decor_Preview = Add_Picture(this, "Decor_Preview", {150, 570, animated ? 1950.0 : 1920.0, 1500});
  Label5 = Add_Up_To_Label(this, {2160, 630, 765, 195});
  Decor_ID_Label = Add_Slot_Label(this, "Decor_ID_Label", {2220, 900, 675, 495});
  Shape1 = Add_Shape(this, "Shape1", {3300, 660, 135, 135});
  Decor_Label = Add_Property_Label(this, animated ? "Animated_Decor_Label" : "Static_Decor_Label",
                                   QStringLiteral("Decor Name"), {3570, 600, 2115, 240});
}

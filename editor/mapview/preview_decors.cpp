#include "mapview/preview_decors.h"

#include <QLabel>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "mapview/preview_controls.h"
#include "widgets/canvas.h"
#include "widgets/model_codes.h"
#include "widgets/picture_store.h"

Preview_Decors::Preview_Decors(Kind kind, QWidget* parent) : QFrame(parent), kind_(kind) {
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

const QImage& Step_Decor_Frame() {
  static const QImage* const frames[8] = {&picture("adecor01a"), &picture("adecor01b"), &picture("adecor01c"),
                                          &picture("adecor01d"), &picture("adecor01e"), &picture("adecor01f"),
                                          &picture("adecor01g"), &picture("adecor01h")};
  using Variables::Decor_Frame;
  ++Decor_Frame;
  if (Decor_Frame >= 1 && Decor_Frame <= 7) return *frames[Decor_Frame - 1];
  // 8 or more (a counter below 1 never occurs between ticks): the last frame.
  Decor_Frame = 0;
  return *frames[7];
}

namespace {

// Calls on_match(slot, code) for every decoration of a table on cell (x, y), in slot order.
template <class Record>
void Scan_Cell(const Record (&table)[Types::Slots], int x, int y, auto&& on_match) {
  for (int slot = 1; slot <= Variables::Last_Slot; ++slot) {
    const Record& r = table[slot];
    if (r.X == x && r.Y == y) on_match(slot, r.Decor_Code);
  }
}

}  // namespace

void Preview_Decors::Show_Hover_Cell() {
  using namespace Variables;
  const int x = Cursor_X;
  const int y = Cursor_Y;
  if (x < 1 || x > 30 || y < 1 || y > 30) return;
  const bool animated = kind_ == Kind::Animated;

  // Reset first, every time the step runs; then every decoration of the kind
  // on the cell in slot order. Each animated one steps the shared counter,
  // and the box ends with the frame of the last step.
  bool id_shown = false;
  QString id_caption = Decor_ID_Label->text();
  QString name;
  const QImage* shown_picture = nullptr;
  const auto fill = [&](int slot, const Code& code) {
    id_shown = true;
    if (code == "01") name = animated ? QStringLiteral("Flame Pedestal.") : QStringLiteral("Armour Statue.");
    id_caption = Slot_Caption(slot);
    shown_picture = animated ? &Step_Decor_Frame() : &picture("sdecor01");
  };
  if (animated)
    Scan_Cell(Types::Animated_Decors[Current_Level], x, y, fill);
  else
    Scan_Cell(Types::Static_Decors[Current_Level], x, y, fill);

  Set_Shown(Decor_ID_Label, id_shown);
  Set_Caption(Decor_Label, name);
  Set_Caption(Decor_ID_Label, id_caption);
  // The tick clears the static box; the animated box is this step's to clear.
  if (animated) Decor_Preview->clear();
  if (shown_picture) Decor_Preview->drawPair(QRect(0, 0, 128, 96), *shown_picture, *shown_picture);
}

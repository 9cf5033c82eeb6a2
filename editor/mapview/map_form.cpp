#include "mapview/map_form.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "main_form.h"
#include "mapview/preview_alcoves.h"
#include "mapview/preview_controls.h"
#include "mapview/preview_decors.h"
#include "mapview/preview_doors.h"
#include "mapview/preview_stairs.h"
#include "mapview/preview_walls.h"
#include "tools/tools2.h"
#include "widgets/canvas.h"
#include "widgets/form_controls.h"
#include "widgets/model_codes.h"
#include "widgets/number_caption.h"
#include "widgets/picture_store.h"
#include "widgets/up_down.h"

using namespace Variables;

namespace {

constexpr int Cell = 32;

// The map's pictures, looked up once.
struct Map_Pictures {
  const QImage* Tiles[7];       // by wall code digit "00".."06"
  const QImage* Door;
  const QImage* Stairs[2][4];   // [up, down][facing 1..4]
  const QImage* Alcoves[4];     // [facing 1..4]
  const QImage* Decor_Tile;
  const QImage* ADecor_Tile;
  const QImage* Decor_Tile_Mask;
  const QImage* Arrows[4];      // [direction 1..4]
  const QImage* Arrow_Masks[4];
  QColor Grid;

  static const Map_Pictures& get() {
    static const Map_Pictures p = [] {
      Map_Pictures m;
      const char* const tiles[7] = {"Floor_Tile", "Wall_Tile",     "Wall_Tile", "Wall_Decor",
                                    "Secret_Button", "Fake_Wall", "Wall_Decor"};
      for (int i = 0; i < 7; ++i) m.Tiles[i] = &picture(QString::fromLatin1(tiles[i]));
      m.Door = &picture(QStringLiteral("Door"));
      const char* const ends[4] = {"n", "s", "w", "e"};
      for (int f = 0; f < 4; ++f) {
        m.Stairs[0][f] = &picture(QStringLiteral("Stairs_Up_") + QLatin1String(ends[f]));
        m.Stairs[1][f] = &picture(QStringLiteral("Stairs_Down_") + QLatin1String(ends[f]));
        m.Alcoves[f] = &picture(QStringLiteral("Alcoves_") + QLatin1String(ends[f]));
      }
      m.Decor_Tile = &picture(QStringLiteral("Decor_Tile"));
      m.ADecor_Tile = &picture(QStringLiteral("ADecor_Tile"));
      m.Decor_Tile_Mask = &picture(QStringLiteral("Decor_Tile_Mask"));
      const char* const arrows[4] = {"north", "south", "west", "east"};
      for (int d = 0; d < 4; ++d) {
        const QString name = QStringLiteral("entry_%1_arrow").arg(QLatin1String(arrows[d]));
        m.Arrows[d] = &picture(name);
        m.Arrow_Masks[d] = &picture(name + QStringLiteral("_s"));
      }
      // The grid lines are one colour, that of their pictures.
      m.Grid = QColor::fromRgb(picture(QStringLiteral("HLine")).pixel(0, 0));
      return m;
    }();
    return p;
  }
};

bool Valid_Level(int level) { return level >= 1 && level <= Last_Level; }

}  // namespace

Map_Form::Map_Form(Main_Form* frame, QWidget* parent, bool start_timer) : QFrame(parent), Frame(frame) {
  setObjectName(QStringLiteral("Map_Form"));
  setAutoFillBackground(true);
  Map = Add_Picture(this, "Map", {0, 0, 15375, 6277}, 0, Canvas::Background::Base);
  Map->clear();
  // Moves without a button set the hover cell and alternate the plain wall.
  Map->setMouseTracking(true);
  Map->installEventFilter(this);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  Place(VScroll1, {15370, 0, 255, 6277});
  VScroll1->setRange(0, 19);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(1);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(30);
  connect(Timer1, &QTimer::timeout, this, &Map_Form::Timer1_Timer);
  if (start_timer) Timer1->start();
}

void Map_Form::tick() {
  const int level = Current_Level;
  const int top_row = VScroll1->value();
  Clear_Boxes();
  Draw_Cell_Tiles(level, top_row);
  Draw_Objects(level, top_row);
  Draw_Grid();
  Show_Previews();
  Animate_Floor_Palette();
  Write_Labels();
  Draw_Start_Arrow(top_row);
}

void Map_Form::Clear_Boxes() {
  Map->clear();
  for (Canvas* box : Frame->preview_walls->Side_Previews) box->clear();
  Frame->preview_doors->Door_Preview->clear();
  Frame->preview_stairs->Stair_Preview->clear();
  Frame->preview_alcoves->Alcove_Preview->clear();
  Frame->preview_static_decors->Decor_Preview->clear();
}

// Each cell shows the tile of the highest code among its sides, as if every
// code's tile were drawn in turn over the last. Rows off the picture are skipped.
void Map_Form::Draw_Cell_Tiles(int level, int top_row) {
  if (!Valid_Level(level)) return;
  const Map_Pictures& p = Map_Pictures::get();
  const QRect area = Map->image().rect();
  Canvas::Pairs pairs(*Map);
  for (int y = 0; y <= 31; ++y) {
    const int top = Cell * (y - top_row);
    if (top + Cell <= area.top() || top > area.bottom()) continue;
    for (int x = 0; x <= 31; ++x) {
      int highest = -1;
      for (int side = 1; side <= 4; ++side) highest = std::max(highest, Code_Digit(Level_Map[level][x][y][side], 6));
      if (highest < 0) continue;
      const QRect r(Cell * x, top, Cell, Cell);
      if (r.intersects(area)) pairs.draw(r, *p.Tiles[highest], *p.Tiles[highest]);
    }
  }
}

// The kinds in turn, each scanned once in slot order: on one cell a later
// kind covers an earlier one, and a higher slot a lower one; different cells
// never overlap, so this is the row, column and slot order.
void Map_Form::Draw_Objects(int level, int top_row) {
  if (!Valid_Level(level)) return;
  const Map_Pictures& p = Map_Pictures::get();
  const QRect area = Map->image().rect();
  Canvas::Pairs pairs(*Map);
  const auto draw = [&](int x, int y, const QImage* mask, const QImage* shape) {
    if (x < 1 || x > 32 || y < 1 || y > 32 || !shape) return;
    const QRect r(Cell * x, Cell * (y - top_row), Cell, Cell);
    if (r.intersects(area)) pairs.draw(r, *mask, *shape);
  };
  const auto opaque = [&](int x, int y, const QImage* tile) { draw(x, y, tile, tile); };
  for (int s = 1; s <= Last_Slot; ++s) {
    const Types::Door& d = Types::Doors[level][s];
    opaque(d.X, d.Y, p.Door);
  }
  for (int s = 1; s <= Last_Slot; ++s) {
    const Types::Stair& st = Types::Stairs[level][s];
    if ((st.Stair_Type == 1 || st.Stair_Type == 2) && st.Facing >= 1 && st.Facing <= 4)
      opaque(st.X, st.Y, p.Stairs[st.Stair_Type - 1][st.Facing - 1]);
  }
  for (int s = 1; s <= Last_Slot; ++s) {
    const Types::Alcove& a = Types::Alcoves[level][s];
    if (a.Facing >= 1 && a.Facing <= 4) opaque(a.X, a.Y, p.Alcoves[a.Facing - 1]);
  }
  for (int s = 1; s <= Last_Slot; ++s) {
    const Types::Static_Decor& sd = Types::Static_Decors[level][s];
    if (sd.Decor_Code == "01") draw(sd.X, sd.Y, p.Decor_Tile_Mask, p.Decor_Tile);
  }
  for (int s = 1; s <= Last_Slot; ++s) {
    const Types::Animated_Decor& ad = Types::Animated_Decors[level][s];
    if (ad.Decor_Code == "01") draw(ad.X, ad.Y, p.Decor_Tile_Mask, p.ADecor_Tile);
  }
}

// Lines on the top and left edges of the cells, whatever the scroll: 13 rows
// of pixels across the width and 32 columns down the height, none at the
// right and bottom edges.
void Map_Form::Draw_Grid() {
  const QColor colour = Map_Pictures::get().Grid;
  const QRect area = Map->image().rect();
  Canvas::Pairs pairs(*Map);
  for (int py = 0; py <= 384; py += Cell) pairs.fill(QRect(0, py, area.width(), 1), colour);
  for (int px = 0; px <= 992; px += Cell) pairs.fill(QRect(px, 0, 1, area.height()), colour);
}

void Map_Form::Show_Previews() {
  const int x = Cursor_X;
  const int y = Cursor_Y;
  if (x < 0 || x > 31 || y < 0 || y > 31 || !Valid_Level(Current_Level)) return;
  Frame->preview_walls->Show_Hover_Cell();
  Frame->preview_doors->Show_Hover_Cell();
  Frame->preview_stairs->Show_Hover_Cell();
  Frame->preview_alcoves->Show_Hover_Cell();
  Frame->preview_static_decors->Show_Hover_Cell();
  Frame->preview_animated_decors->Show_Hover_Cell();
}

void Map_Form::Animate_Floor_Palette() {
  const QImage& frame = Step_Decor_Frame();
  Canvas* box = Frame->tools2->Picture2;
  box->clear();
  box->drawPair(QRect(0, 0, 128, 96), frame, frame);
}

void Map_Form::Write_Labels() {
  Main_Form& f = *Frame;
  Set_Two_Digit_Caption(f.current_level_label, f.UpDown1->value(), Last_Level);
  Current_Level = f.UpDown1->value();
  if (Valid_Level(Current_Level)) {
    const Code& set = Level_Set[Current_Level];
    if (set == "01") Set_Caption(f.wallset_label, QStringLiteral("Forest."));
    if (set == "02") Set_Caption(f.wallset_label, QStringLiteral("Castle Bricks."));
    if (set == "03") Set_Caption(f.wallset_label, QStringLiteral("Dungeons."));
  }
  // Before the mouse first moves the column has no text: "0" and nothing more.
  const int x = Cursor_X;
  if (x >= 0 && x <= 31) {
    Set_Caption(f.Map_x_label, Cursor_X.Has_Value ? Two_Digits(x) : QStringLiteral("0"));
  }
  if (Cursor_Y >= 0 && Cursor_Y <= 31) Set_Caption(f.Map_y_label, Two_Digits(Cursor_Y));
}

// Last of the tick, over the tile, objects and grid of its cell.
void Map_Form::Draw_Start_Arrow(int top_row) {
  const Types::Party_Start_Record& start = Types::Party_Start;
  if (start.Level != Current_Level || start.Direction < 1 || start.Direction > 4) return;
  const Map_Pictures& p = Map_Pictures::get();
  Map->drawPair(QRect(Cell * start.X, Cell * (start.Y - top_row), Cell, Cell), *p.Arrow_Masks[start.Direction - 1],
                *p.Arrows[start.Direction - 1]);
}

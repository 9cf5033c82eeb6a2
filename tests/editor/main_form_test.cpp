#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "editor_fixture.h"
#include "shot_checks.h"
#include "widgets/picture_store.h"
#include "window_checks.h"

namespace {

// The started editor after its first tick: the start map, the level label and
// the walls palette's picture. Writes the picture where GRVK_EDITOR_SHOT says
// (docs/editor.png).
TEST(EditorShot, StartedEditor) {
  Started_Editor editor;
  Main_Form& f = *editor;
  f.show();
  f.map_form->tick();
  const QImage grabbed = f.grab().toImage();
  const QImage shot = grabbed.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), f.size());

  // The map as drawn, with the ring's walls around open floor.
  const QRect map = Drawing_Area_In(f.map_form->Map, &f);
  EXPECT_TRUE(shot.copy(map) == f.map_form->Map->image());
  const QImage wall = picture("Wall_Tile").copy(1, 1, 31, 31);
  const QImage floor = picture("Floor_Tile").copy(1, 1, 31, 31);
  for (int x : {0, 1, 17, 31}) EXPECT_TRUE(Map_Cell_In(shot, map, x, 0) == wall) << "ring cell " << x << ",0";
  for (int row : {1, 6, 12}) EXPECT_TRUE(Map_Cell_In(shot, map, 0, row) == wall) << "ring cell 0," << row;
  for (int x : {2, 15, 30}) EXPECT_TRUE(Map_Cell_In(shot, map, x, 3) == floor) << "floor cell " << x << ",3";

  // The level label names level 1 and shows its text.
  EXPECT_EQ(f.current_level_label->text().toStdString(), "01");
  EXPECT_FALSE(Uniform(shot, Area_In(f.current_level_label, &f)));

  // The walls palette shows the selected wall's picture (the box cuts off its
  // right edge, so its middle is looked for).
  QComboBox* walls = f.tools1->ImageCombo1;
  const QRect palette = Area_In(walls, &f);
  EXPECT_FALSE(Uniform(shot, palette));
  EXPECT_TRUE(Shows_Somewhere(shot, palette, Entry_Picture(walls, walls->currentIndex()).copy(8, 8, 60, 40)));

  const QString path = qEnvironmentVariable("GRVK_EDITOR_SHOT");
  if (!path.isEmpty()) {
    EXPECT_TRUE(grabbed.save(path));
  }
}

}  // namespace

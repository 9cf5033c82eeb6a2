// The walls palette's fill for a graphics set, and the level selector that
// runs it at every level change.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "editor/core/level_tables.h"
#include "editor_fixture.h"
#include "tools/wallset_palette.h"
#include "widgets/canvas.h"
#include "widgets/image_lists.h"
#include "widgets/picture_store.h"
#include "widgets/up_down.h"
#include "window_checks.h"

namespace {

// The three list sizes and four caption texts after a fill, in the order Read takes them, so a
// case compares them field by field.
struct Palette_State {
  int walls, doors, stairs;
  QString wall, door, stair, alcove;
};

Palette_State Read(const Tools1& t) {
  return {t.ImageCombo1->count(),       t.ImageCombo2->count(),       t.ImageCombo3->count(),
          t.selected_wall_label->text(), t.selected_door_label->text(), t.selected_stair_label->text(),
          t.selected_alcove_label->text()};
}

// Only the top-left 80 by 59 pixels of the alcove box are compared, here and in the expected
// pictures, so both sides are cut the same way.
QImage Alcove_Shown(const Tools1& t) { return t.Alcove_Picture->image().copy(0, 0, 80, 59); }

// Each case fills a fresh editor's walls palette twice and checks the list sizes, the captions,
// the alcove picture, the selected entries, which door controls are shown, and Label8's text.
TEST(WallsetPalette, FillsBySetAndForm) {
  struct Case {
    const char* set;
    Palette_Form form;
    Palette_State want;
    const char* alcove_picture;  // nullptr: left as it was
  };
  // The "02" start-up case expects the same captions as the unknown "07" case and keeps the old
  // alcove picture, so the start-up form fills the lists but leaves the wall caption and picture
  // alone; the full form writes "Castle Wall 1." with its full stop.
  const Case cases[] = {
      {"02", Palette_Form::Start_Up,
       {6, 2, 2, "Castle Wall 1", "Castle Bricks Door", "Castle Stairs UP", "Castle Bricks Alcove."},
       nullptr},
      {"02", Palette_Form::Full,
       {6, 2, 2, "Castle Wall 1.", "Castle Bricks Door", "Castle Stairs UP", "Castle Bricks Alcove."},
       "Alcove02"},
      {"03", Palette_Form::Full,
       {6, 2, 2, "Dungeon Wall 1.", "Dungeon Jail Door.", "Dungeon Stairs UP", "Dungeon Alcove."},
       "Alcove03"},
      // The forest offers nothing; a set the editor does not know changes nothing but the lists.
      {"01", Palette_Form::Full,
       {0, 0, 0, "Castle Wall 1", "Castle Bricks Door", "Castle Stairs UP", "Castle Bricks Alcove."},
       nullptr},
      {"07", Palette_Form::Full,
       {0, 0, 0, "Castle Wall 1", "Castle Bricks Door", "Castle Stairs UP", "Castle Bricks Alcove."},
       nullptr},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the set and the form, since every case runs the same checks.
    SCOPED_TRACE(std::string(c.set) + (c.form == Palette_Form::Full ? " full" : " start-up"));
    // Each case gets its own editor, so one fill's captions and picture cannot leak into the next
    // case's expectations.
    Started_Editor e;
    Tools1& t = *e->tools1;
    // Taken before any fill, for the cases whose alcove picture must stay as it was.
    const QImage alcove_before = Alcove_Shown(t);
    // Twice: the second fill must not add to the first.
    for (int run = 0; run < 2; ++run) Load_Wallset_Palette(t, Code(c.set), c.form, e->null_text);
    const Palette_State got = Read(t);
    EXPECT_EQ(got.walls, c.want.walls);
    EXPECT_EQ(got.doors, c.want.doors);
    EXPECT_EQ(got.stairs, c.want.stairs);
    EXPECT_EQ(got.wall, c.want.wall);
    EXPECT_EQ(got.door, c.want.door);
    EXPECT_EQ(got.stair, c.want.stair);
    EXPECT_EQ(got.alcove, c.want.alcove);
    const QImage alcove_want =
        c.alcove_picture ? picture(c.alcove_picture).copy(0, 0, 80, 59) : alcove_before;
    EXPECT_EQ(Alcove_Shown(t), alcove_want);
    // A filled list must select its first entry, and an empty one reports -1, which is what
    // QComboBox gives when it has no entries.
    for (QComboBox* list : {t.ImageCombo1, t.ImageCombo2, t.ImageCombo3})
      EXPECT_EQ(list->currentIndex(), list->count() > 0 ? 0 : -1);
    const bool forest = std::string(c.set) == "01";
    // Only the forest disables the doors tab (index 1) and shows Label8.
    EXPECT_EQ(t.SSTab1->isTabEnabled(1), !forest);
    EXPECT_EQ(t.Label8->isHidden(), !forest);
    // The door list, its labels, the door caption and both frames are hidden exactly when the set
    // is the forest.
    for (QWidget* w : std::initializer_list<QWidget*>{t.ImageCombo2, t.Label5, t.Label6, t.Label7, t.Label9,
                                                      t.selected_door_label, t.Frame1, t.Frame2})
      EXPECT_EQ(w->isHidden(), forest) << w->objectName().toStdString();
    // For a set that is neither the forest nor filled with an alcove picture, Label8 keeps the
    // "Label4" text it started with; a full fill of sets 02 or 03 empties it.
    EXPECT_EQ(t.Label8->text(),
              forest              ? "Forest wallsets not allows any kind of door mechanism in this version."
              : c.alcove_picture ? ""
                                 : "Label4");
  }
}

// The entries of set 03's lists are compared one by one, in order, with the pictures of its wall,
// door and stair image lists.
TEST(WallsetPalette, ListsShowTheSetsPictures) {
  Started_Editor e;
  Tools1& t = *e->tools1;
  const ImageLists& lists = imageLists();
  Load_Wallset_Palette(t, Code("03"), Palette_Form::Full, e->null_text);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(Entry_Picture(t.ImageCombo1, k), Picture_Of(lists.Wallset03[k]));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Entry_Picture(t.ImageCombo2, k), Picture_Of(lists.Doors03[k]));
    EXPECT_EQ(Entry_Picture(t.ImageCombo3, k), Picture_Of(lists.Stairs03[k]));
  }
  // After the fill the focus rests on null_text, not on any palette list.
  EXPECT_EQ(e->focusWidget(), e->null_text);
}

// Real clicks on the arrow buttons, so the change goes through the same path as a user's click,
// not through setValue.
void Level_Up(Main_Form& f) { QTest::mouseClick(f.UpDown1->upButton(), Qt::LeftButton); }
void Level_Down(Main_Form& f) { QTest::mouseClick(f.UpDown1->downButton(), Qt::LeftButton); }

// Level 2 brings the dungeon captions and Alcove03, and level 3 the castle ones and Alcove02; two
// steps down return to level 1.
TEST(LevelSelector, LevelsOneTwoThree) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t = *f.tools1;
  Level_Up(f);
  EXPECT_EQ(Variables::Current_Level, 2);
  Palette_State s = Read(t);
  EXPECT_EQ(s.walls, 6);
  EXPECT_EQ(s.wall, "Dungeon Wall 1.");
  EXPECT_EQ(s.door, "Dungeon Jail Door.");
  EXPECT_EQ(s.stair, "Dungeon Stairs UP");
  EXPECT_EQ(s.alcove, "Dungeon Alcove.");
  EXPECT_EQ(Alcove_Shown(t), picture("Alcove03").copy(0, 0, 80, 59));
  EXPECT_EQ(f.focusWidget(), f.null_text);  // no palette control keeps the focus
  Level_Up(f);
  EXPECT_EQ(Variables::Current_Level, 3);
  s = Read(t);
  EXPECT_EQ(s.walls, 6);
  EXPECT_EQ(s.doors, 2);
  EXPECT_EQ(s.stairs, 2);
  EXPECT_EQ(s.wall, "Castle Wall 1.");
  EXPECT_EQ(s.door, "Castle Bricks Door");
  EXPECT_EQ(s.stair, "Castle Stairs UP");
  EXPECT_EQ(s.alcove, "Castle Bricks Alcove.");
  EXPECT_EQ(Alcove_Shown(t), picture("Alcove02").copy(0, 0, 80, 59));
  Level_Down(f);
  Level_Down(f);
  EXPECT_EQ(Variables::Current_Level, 1);
  // Back on level 1, the full refill writes the wall caption with its full stop, which the
  // start-up caption lacks.
  EXPECT_EQ(t.selected_wall_label->text(), "Castle Wall 1.");
  // The panel's captions wait for the map's tick.
  EXPECT_EQ(f.current_level_label->text(), "00");
}

// setValue alone triggers the refill, so going 5 to 6 and back to 5 throws away the indexes chosen
// on level 5.
TEST(LevelSelector, EachChangeResetsTheListsToEntryOne) {
  Started_Editor e;
  Main_Form& f = *e;
  Tools1& t = *f.tools1;
  // Level 5 is filled first, so the wall list already has at least four entries when index 3 is
  // chosen.
  f.UpDown1->setValue(5);
  t.ImageCombo1->setCurrentIndex(3);
  t.ImageCombo2->setCurrentIndex(1);
  t.ImageCombo3->setCurrentIndex(1);
  f.UpDown1->setValue(6);
  f.UpDown1->setValue(5);
  EXPECT_EQ(t.ImageCombo1->currentIndex(), 0);
  EXPECT_EQ(t.ImageCombo2->currentIndex(), 0);
  EXPECT_EQ(t.ImageCombo3->currentIndex(), 0);
  EXPECT_EQ(t.selected_wall_label->text(), "Castle Wall 1.");
}

// The doors tab open when the level turns to the forest set stays open, so the
// forest message is in sight; once left it cannot be chosen again.
TEST(LevelSelector, ForestLevelKeepsTheOpenDoorsTab) {
  // The doors tab is made current before the level change, and level 2's set is turned into the
  // forest before level 2 is chosen, so the refill sees it.
  Started_Editor e;
  Main_Form& f = *e;
  Tools1& t = *f.tools1;
  t.SSTab1->setCurrentIndex(1);
  Variables::Level_Set[2] = Code("01");
  f.UpDown1->setValue(2);
  // Although disabled, tab 1 stays current and its page stays in sight.
  EXPECT_EQ(t.SSTab1->currentIndex(), 1);
  EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
  EXPECT_TRUE(t.SSTab1->page(1)->isVisibleTo(&t));
  EXPECT_TRUE(t.Label8->isVisibleTo(&t));

  // Once another tab is current, a real click on tab 1's rectangle does not bring it back.
  t.SSTab1->setCurrentIndex(0);
  EXPECT_FALSE(t.SSTab1->bar()->isTabEnabled(1));
  QTest::mouseClick(t.SSTab1->bar(), Qt::LeftButton, {}, t.SSTab1->bar()->tabRect(1).center());
  EXPECT_EQ(t.SSTab1->currentIndex(), 0) << "a disabled tab is not chosen";

  // A level with a set other than the forest enables tab 1 again, and the same click then chooses
  // it.
  f.UpDown1->setValue(3);
  EXPECT_TRUE(t.SSTab1->bar()->isTabEnabled(1));
  QTest::mouseClick(t.SSTab1->bar(), Qt::LeftButton, {}, t.SSTab1->bar()->tabRect(1).center());
  EXPECT_EQ(t.SSTab1->currentIndex(), 1);
}

// Down at level 1 and up at level 50 run no refill, as the unchanged start-up caption and the kept
// index 2 show.
TEST(LevelSelector, ArrowsAtTheirBoundsChangeNothing) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Level_Down(f);
  EXPECT_EQ(f.UpDown1->value(), 1);
  EXPECT_EQ(Variables::Current_Level, 1);
  EXPECT_EQ(f.tools1->selected_wall_label->text(), "Castle Wall 1");  // no refill ran
  // The jump to 50 runs a refill that resets the wall list to entry 0, so index 2 is chosen after
  // it; a refill on the up arrow would put it back to 0.
  f.UpDown1->setValue(50);
  EXPECT_EQ(Variables::Current_Level, 50);
  f.tools1->ImageCombo1->setCurrentIndex(2);
  Level_Up(f);
  EXPECT_EQ(Variables::Current_Level, 50);
  EXPECT_EQ(f.tools1->ImageCombo1->currentIndex(), 2);
}

// A level change leaves the open tab, the door boxes, ImageCombo6, the map scroll, the cursor cell
// and the layer label as they were.
TEST(LevelSelector, KeepsTabTicksScrollAndHoverCell) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t = *f.tools1;
  t.SSTab1->setCurrentIndex(1);
  t.Door_without_button->setChecked(true);
  t.Locked_door->setChecked(true);
  t.North_Side->setChecked(true);
  t.Vertical_door->setChecked(true);
  t.ImageCombo6->setCurrentIndex(3);
  f.map_form->VScroll1->setValue(7);
  Variables::Cursor_X = 5;
  Variables::Cursor_Y = 9;
  Level_Up(f);
  EXPECT_EQ(t.SSTab1->currentIndex(), 1);
  EXPECT_TRUE(t.SSTab1->page(1)->isVisibleTo(&t));
  EXPECT_TRUE(t.Door_without_button->isChecked());
  EXPECT_TRUE(t.Locked_door->isChecked());
  EXPECT_TRUE(t.North_Side->isChecked());
  EXPECT_TRUE(t.Vertical_door->isChecked());
  EXPECT_EQ(t.ImageCombo6->currentIndex(), 3);
  EXPECT_EQ(f.map_form->VScroll1->value(), 7);
  EXPECT_EQ(int(Variables::Cursor_X), 5);
  EXPECT_EQ(Variables::Cursor_Y, 9);
  EXPECT_EQ(f.Selected_Layer_Label->text(), "WALLS");
  // The refill shows the doors with a button although the box stays ticked.
  const ImageLists& lists = imageLists();
  EXPECT_EQ(Entry_Picture(t.ImageCombo2, 0), Picture_Of(lists.Doors03[0]));
}

// Through the selector the forest level also empties the wall caption, which a direct fill with
// set 01 leaves alone; the next level fills it again.
TEST(LevelSelector, ForestLevelOffersNoDoorsAndTheNextLevelRestoresThem) {
  Started_Editor e;
  Main_Form& f = *e;
  Tools1& t = *f.tools1;
  Variables::Level_Set[2] = Code("01");
  f.UpDown1->setValue(2);
  EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
  EXPECT_FALSE(t.Label8->isHidden());
  EXPECT_EQ(t.ImageCombo1->count() + t.ImageCombo2->count() + t.ImageCombo3->count(), 0);
  EXPECT_EQ(t.selected_wall_label->text(), "");
  f.UpDown1->setValue(3);
  EXPECT_TRUE(t.SSTab1->isTabEnabled(1));
  EXPECT_TRUE(t.Label8->isHidden());
  EXPECT_FALSE(t.ImageCombo2->isHidden());
  EXPECT_EQ(t.selected_wall_label->text(), "Castle Wall 1.");
}

// A decoration list never loses its selection, not even to Ctrl+click on its
// only entry: a decoration placed without one would be invisible.
TEST(FloorPalette, DecorListsKeepTheirSelection) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  // The decoration lists are checked with the floor layer active.
  f.Floor_Layer__Click();
  for (int tab : {0, 1}) {
    f.tools2->SSTab1->setCurrentIndex(tab);
    // Both lists are cast to QListWidget, so the conditional has a single type.
    QListWidget* list = tab == 0 ? static_cast<QListWidget*>(f.tools2->Static_Decor_List)
                                 : static_cast<QListWidget*>(f.tools2->Animated_Decor_List);
    const QPoint entry = list->visualItemRect(list->item(0)).center();
    // Ctrl+click on the selected first entry, then a plain click near the viewport's bottom-left
    // corner, then a call that deselects it in code: none of the three may leave entry 0
    // unselected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, entry);
    EXPECT_TRUE(list->item(0)->isSelected()) << tab;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 3));
    EXPECT_TRUE(list->item(0)->isSelected()) << tab;
    list->setCurrentItem(list->item(0), QItemSelectionModel::Deselect);
    EXPECT_TRUE(list->item(0)->isSelected()) << tab;
    EXPECT_EQ(list->currentRow(), 0);
  }
}

}  // namespace

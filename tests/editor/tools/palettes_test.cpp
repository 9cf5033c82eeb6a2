// The two palettes' own handlers: captions for every choice, the door list
// refill, the tab that picks the preview, the alcove picture and the spinners.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "editor/core/level_tables.h"
#include "editor_fixture.h"
#include "widgets/canvas.h"
#include "widgets/image_lists.h"
#include "widgets/picture_store.h"
#include "widgets/up_down.h"
#include "window_checks.h"

namespace {

// Moves the keyboard focus off null_text, so a handler has to give it back.
void Take_Focus(Main_Form& f) {
  // Labels take no focus by default; strong focus lets setFocus move it here, so a later check
  // that focus sits on null_text proves the handler under test moved it back.
  f.tools1->selected_wall_label->setFocusPolicy(Qt::StrongFocus);
  f.tools1->selected_wall_label->setFocus();
}

// For both sets, ticking Door_without_button hides Locked_door, refills ImageCombo2 from the
// no-button list and selects index 0; unticking brings back the with-button list, again at index
// 0.
TEST(WallsPalette, DoorWithoutButtonRefillsTheListAndHidesLockedDoorOnBothSets) {
  struct Case {
    int level;
    // Member pointers pick each set's with-button and no-button door lists, read later through
    // t.Image_Lists.*.
    const ImageList ImageLists::*with, ImageLists::*without;
    const char *first, *first_without, *second_without;
  };
  const Case cases[] = {
      {1, &ImageLists::Doors02, &ImageLists::Doors02n, "Castle Bricks Door.", "Castle Bricks Door no button.",
       "Castle Metal Door no button."},
      {2, &ImageLists::Doors03, &ImageLists::Doors03n, "Dungeon Jail Door.", "Dungeon Jail Door no button.",
       "Dungeon Bronze Door no button."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Started_Editor e;
    Main_Form& f = *e;
    f.show();
    Tools1& t = *f.tools1;
    // The level is set before the tab so the door list belongs to that set; index 1 and the
    // Locked_door tick are chosen first so the test can see the refill reset the index and the
    // tick survive the hide.
    f.UpDown1->setValue(c.level);
    t.SSTab1->setCurrentIndex(1);
    t.Locked_door->setChecked(true);
    t.ImageCombo2->setCurrentIndex(1);
    Take_Focus(f);

    t.Door_without_button->click();
    EXPECT_TRUE(t.Locked_door->isHidden());
    EXPECT_TRUE(t.Locked_door->isChecked()) << "hidden, the tick stays and is still read";
    ASSERT_EQ(t.ImageCombo2->count(), 2);
    EXPECT_EQ(t.ImageCombo2->currentIndex(), 0) << "a refill selects entry 1, whatever was chosen";
    EXPECT_EQ(t.selected_door_label->text(), c.first_without);
    // The second entry's picture must come from the no-button list's item 1, so the refill changes
    // pictures as well as captions.
    EXPECT_EQ(Entry_Picture(t.ImageCombo2, 1), Picture_Of((t.Image_Lists.*c.without)[1]));
    EXPECT_EQ(f.focusWidget(), f.null_text);

    // After the refill, index 1 takes its caption from the no-button names.
    t.ImageCombo2->setCurrentIndex(1);
    EXPECT_EQ(t.selected_door_label->text(), c.second_without);

    t.Door_without_button->click();
    EXPECT_FALSE(t.Locked_door->isHidden());
    EXPECT_TRUE(t.Locked_door->isChecked());
    EXPECT_EQ(t.ImageCombo2->count(), 2);
    EXPECT_EQ(t.ImageCombo2->currentIndex(), 0);
    EXPECT_EQ(t.selected_door_label->text(), c.first);
    EXPECT_EQ(Entry_Picture(t.ImageCombo2, 0), Picture_Of((t.Image_Lists.*c.with)[0]));
  }
}

// Every entry of each set's wall, door and stair lists, and of the five item slots, must give its
// expected caption in the label below it and return focus to null_text.
TEST(WallsPalette, EveryEntryNamesItsChoice) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t = *f.tools1;
  struct Case {
    int level;
    QComboBox* list;
    QLabel* label;
    std::vector<const char*> names;
  };
  const std::vector<Case> cases = {
      {1, t.ImageCombo1, t.selected_wall_label,
       {"Castle Wall 1", "Castle Wall 2", "Castle Window", "Castle Secret Button", "Castle Fake wall",
        "Castle Royal Tapestry"}},
      {2, t.ImageCombo1, t.selected_wall_label,
       {"Dungeon Wall 1.", "Dungeon Wall 2.", "Dungeon Drain.", "Dungeon Secret Button.", "Dungeon Fake wall.",
        "Dungeon Tapestry with demon."}},
      {1, t.ImageCombo2, t.selected_door_label, {"Castle Bricks Door.", "Castle Metal Door."}},
      {2, t.ImageCombo2, t.selected_door_label, {"Dungeon Jail Door.", "Dungeon Bronze Door."}},
      {1, t.ImageCombo3, t.selected_stair_label, {"Castle Stairs UP", "Castle Stairs DOWN"}},
      {2, t.ImageCombo3, t.selected_stair_label, {"Dungeon Stairs UP", "Dungeon Stairs DOWN"}},
  };
  // All five item slots share one name list; each is added with level 3.
  const std::vector<const char*> items = {"No Item in this slot", "Lockpicking Tools",
                                          "Small healing potion (1d4)", "Gold Key", "Copper Key",
                                          "Small Mana potion (1d4)"};
  std::vector<Case> all = cases;
  for (int k = 0; k < 5; ++k) all.push_back({3, t.Item_Lists[k], t.Item_Labels[k], items});
  for (const Case& c : all) {
    f.UpDown1->setValue(c.level);
    // Entries run from last to first so index 0 is set last, coming from another entry; Qt emits
    // no currentIndexChanged when the index is set to the one already current.
    for (int entry = static_cast<int>(c.names.size()) - 1; entry >= 0; --entry) {
      SCOPED_TRACE(c.list->objectName().toStdString() + " level " + std::to_string(c.level) + " entry " +
                   std::to_string(entry + 1));
      Take_Focus(f);
      c.list->setCurrentIndex(entry);
      EXPECT_EQ(c.label->text(), c.names[static_cast<std::size_t>(entry)]);
      EXPECT_EQ(f.focusWidget(), f.null_text);
    }
  }
}

// The level change names entry 1 with the fill's caption; the author choosing
// that same entry again is a Click too, and the handler's caption follows.
TEST(WallsPalette, ChoosingTheSelectedEntryAgainIsAClick) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t = *f.tools1;
  // Level 3 still shows the castle names; the fill's captions differ from the Click handler's in
  // the trailing period, "Castle Wall 1." against "Castle Wall 1", and the opposite way for the
  // door.
  f.UpDown1->setValue(3);
  EXPECT_EQ(t.selected_wall_label->text(), "Castle Wall 1.");
  EXPECT_EQ(t.selected_door_label->text(), "Castle Bricks Door");
  QApplication::processEvents();
  // activated is emitted by hand because choosing the entry already selected changes no index, so
  // only activated reaches the Click handler.
  emit t.ImageCombo1->activated(0);
  emit t.ImageCombo2->activated(0);
  EXPECT_EQ(t.selected_wall_label->text(), "Castle Wall 1");
  EXPECT_EQ(t.selected_door_label->text(), "Castle Bricks Door.");
}

TEST(WallsPalette, SideBoxesGiveTheFocusBack) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  // Each of the four side boxes is ticked with focus elsewhere and must hand focus back to
  // null_text.
  for (QCheckBox* side : {f.tools1->North_Side, f.tools1->South_Side, f.tools1->West_Side, f.tools1->East_Side}) {
    Take_Focus(f);
    ASSERT_NE(f.focusWidget(), f.null_text);
    side->click();
    EXPECT_TRUE(side->isChecked());
    EXPECT_EQ(f.focusWidget(), f.null_text) << side->objectName().toStdString();
  }
}

TEST(WallsPalette, DestinationSpinnersWriteTwoDigits) {
  Started_Editor e;
  Tools1& t = *e->tools1;
  struct Case {
    UpDown* spinner;
    QLabel* label;
    int value;
    const char* caption;
  };
  // Values past the top are held there, 99 showing "50" and 31 showing "30"; values below 10 gain
  // a leading zero, 9 showing "09".
  const Case cases[] = {
      {t.UpDown1, t.destination_level_label, 9, "09"}, {t.UpDown1, t.destination_level_label, 10, "10"},
      {t.UpDown1, t.destination_level_label, 50, "50"}, {t.UpDown1, t.destination_level_label, 99, "50"},
      {t.UpDown2, t.stair_map_x_label, 7, "07"},       {t.UpDown2, t.stair_map_x_label, 30, "30"},
      {t.UpDown2, t.stair_map_x_label, 31, "30"},      {t.UpDown3, t.stair_map_y_label, 1, "01"},
      {t.UpDown3, t.stair_map_y_label, 30, "30"},
  };
  for (const Case& c : cases) {
    c.spinner->setValue(c.value);
    EXPECT_EQ(c.label->text(), c.caption) << c.label->objectName().toStdString() << " " << c.value;
  }
  // The arrows go through the same rule.
  t.UpDown2->setValue(9);
  // One click up from 9 gives 10, which shows as "10" with no leading zero.
  QTest::mouseClick(t.UpDown2->upButton(), Qt::LeftButton);
  EXPECT_EQ(t.stair_map_x_label->text(), "10");
}

TEST(Palettes, TabsChooseThePreviewOnTheirOwnLayerOnly) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t1 = *f.tools1;
  Tools2& t2 = *f.tools2;
  // Tab 0 comes last so every step is a change of tab and the walls palette ends on its first tab.
  for (int tab : {1, 2, 3, 0}) {
    t1.SSTab1->setCurrentIndex(tab);
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{tab}) << "walls tab " << tab;
  }
  // The floor palette's tabs do nothing on the walls layer.
  t2.SSTab1->setCurrentIndex(1);
  // Preview 0 is still the only one shown.
  EXPECT_EQ(Shown_Previews(f), std::vector<int>{0});
  t2.SSTab1->setCurrentIndex(0);

  f.Floor_Layer__Click();
  for (int tab : {1, 0}) {
    t2.SSTab1->setCurrentIndex(tab);
    // On the floor layer each floor tab shows preview 4 plus its index: tab 1 gives 5, tab 0 gives
    // 4.
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{4 + tab}) << "floor tab " << tab;
  }
  // A walls tab chosen on the floor layer changes only the tab.
  t1.Alcove_Picture->clear();
  // The cleared picture and a marker caption let the test see that choosing the alcoves tab here
  // draws nothing and names nothing.
  const QImage cleared = t1.Alcove_Picture->image();
  t1.selected_alcove_label->setText(QStringLiteral("unchanged"));
  t1.SSTab1->setCurrentIndex(3);
  EXPECT_EQ(t1.SSTab1->currentIndex(), 3);
  EXPECT_EQ(Shown_Previews(f), std::vector<int>{4});
  EXPECT_EQ(t1.Alcove_Picture->image(), cleared);
  EXPECT_EQ(t1.selected_alcove_label->text(), "unchanged");
}

TEST(WallsPalette, AlcoveTabDrawsTheSetsAlcove) {
  struct Case {
    int level;
    const char *picture, *caption;
  };
  for (const Case& c : {Case{2, "Alcove03", "Dungeon Alcove."}, Case{1, "Alcove02", "Castle Bricks Alcove."}}) {
    Started_Editor e;
    Main_Form& f = *e;
    Tools1& t = *f.tools1;
    f.UpDown1->setValue(c.level);
    // Picture and caption are cleared first, so what the tab switch draws is seen rather than what
    // the level change left.
    t.Alcove_Picture->clear();
    t.selected_alcove_label->clear();
    t.SSTab1->setCurrentIndex(3);
    // Only the top-left 80 by 59 pixels are compared, against the stored picture named for the
    // set.
    EXPECT_EQ(t.Alcove_Picture->image().copy(0, 0, 80, 59), picture(QString::fromLatin1(c.picture)).copy(0, 0, 80, 59))
        << c.picture;
    EXPECT_EQ(t.selected_alcove_label->text(), c.caption);
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{3});
  }
}

TEST(FloorPalette, ChoosingTheStatueNamesIt) {
  Started_Editor e;
  Tools2& t = *e->tools2;
  t.selected_static_decor_label->clear();
  // Row -1 first makes row 0 a real change even if it was already current, so the list's handler
  // runs.
  t.Static_Decor_List->setCurrentRow(-1);
  t.Static_Decor_List->setCurrentRow(0);
  EXPECT_EQ(t.selected_static_decor_label->text(), "Armour Statue");
  // Choosing the statue leaves the animated decors label at its own name.
  EXPECT_EQ(t.selected_animated_decor_label->text(), "Flame Pedestal");
}

}  // namespace

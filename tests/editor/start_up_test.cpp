// The started editor: where every window lies, what shows, and what the
// start-up wrote into the palettes, the panel and the model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "editor_fixture.h"
#include "mapview/map_form.h"
#include "mapview/preview_alcoves.h"
#include "tools/about_form.h"
#include "tools/adv_properties.h"
#include "tools/save_adv.h"
#include "tools/tools1.h"
#include "tools/tools2.h"
#include "widgets/canvas.h"
#include "widgets/picture_store.h"
#include "widgets/tab_control.h"
#include "widgets/up_down.h"

namespace {

// Passes when each of x, y, width and height is within one pixel of the wanted value, so
// off-by-one layout rounding is accepted; `what` names the widget in any failure message.
void Expect_Near(const QRect& got, const QRect& want, const char* what) {
  EXPECT_NEAR(got.x(), want.x(), 1) << what;
  EXPECT_NEAR(got.y(), want.y(), 1) << what;
  EXPECT_NEAR(got.width(), want.width(), 1) << what;
  EXPECT_NEAR(got.height(), want.height(), 1) << what;
}

// Crops both images to the same top-left rectangle of `size` before comparing, so only that corner
// must match and a canvas larger than its picture still passes.
bool Same_Pixels(const QImage& canvas, const QImage& picture, QSize size) {
  return canvas.copy(QRect(QPoint(0, 0), size)) == picture.copy(QRect(QPoint(0, 0), size));
}

TEST(StartUp, EveryWindowLiesWhereTheLayoutPutsIt) {
  Started_Editor e;
  Main_Form& f = *e;
  struct Case {
    const char* name;
    QWidget* window;
    QRect where;  // pixels in the client area
  };
  // Tools1 and Tools2 share one rectangle, and the six previews share another beside it; the next
  // test checks that only one of each group shows at start-up. The map form ends at y 418 and the
  // tool windows begin at 419.
  const Case cases[] = {
      {"Map_Form", f.map_form, {0, 0, 1042, 418}},
      {"Tools1", f.tools1, {0, 419, 631, 165}},
      {"Tools2", f.tools2, {0, 419, 631, 165}},
      {"Preview_walls", f.preview_walls, {630, 419, 413, 165}},
      {"Preview_Doors", f.preview_doors, {630, 419, 413, 165}},
      {"Preview_Stairs", f.preview_stairs, {630, 419, 413, 165}},
      {"Preview_Alcoves", f.preview_alcoves, {630, 419, 413, 165}},
      {"Preview_Static_Decors", f.preview_static_decors, {630, 419, 413, 165}},
      {"Preview_Animated_Decors", f.preview_animated_decors, {630, 419, 413, 165}},
      {"Adv_Properties", f.adv_properties, {0, 0, 1041, 600}},
      {"Client_Area", f.Client_Area, {0, 0, 1044, 584}},
      {"Picture1", f.Picture1, {0, 584, 1044, 47}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.window->objectName(), QString::fromLatin1(c.name));
    Expect_Near(c.window->geometry(), c.where, c.name);
  }
  // Inside the windows: the map and its bar side by side, the palette's tab
  // control inside its frame, the panel's spinner.
  Expect_Near(f.map_form->Map->geometry(), {0, 0, 1025, 418}, "Map");
  Expect_Near(f.map_form->VScroll1->geometry(), {1025, 0, 17, 418}, "VScroll1");
  Expect_Near(f.tools1->SSTab1->geometry(), {4, 4, 617, 145}, "Tools1.SSTab1");
  Expect_Near(f.UpDown1->geometry(), {2 + 86, 2 + 2, 17, 25}, "UpDown1");
  // The map's image is exactly the Map widget's 1025 by 418 pixels, so map cell coordinates in the
  // tests need no scaling.
  EXPECT_EQ(f.map_form->Map->image().size(), QSize(1025, 418));
  EXPECT_EQ(f.tools2->Picture1->image().size(), QSize(128, 96));
  EXPECT_EQ(f.tools1->Alcove_Picture->image().size(), QSize(80, 59));
  EXPECT_EQ(f.about_form->size(), QSize(663, 212));

  // The frame cannot be resized or maximized.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  // The central widget's height is the client area plus the bottom picture: 584 + 47 = 631.
  EXPECT_EQ(f.centralWidget()->size(), QSize(1044, 631));

  // The save dialog takes the whole frame's size at its first showing.
  f.save__Click();
  // Checked only after save__Click, because the dialog's size is set when it is first shown, not
  // at start-up.
  Expect_Near(f.save_adv->geometry(), {0, 0, 1052, 680}, "Save_Adv");
}

TEST(StartUp, ShowsTheWallsLayerOnFirstTabs) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  EXPECT_TRUE(f.map_form->isVisible());
  EXPECT_TRUE(f.tools1->isVisible());
  EXPECT_TRUE(f.preview_walls->isVisible());
  for (QWidget* hidden : {static_cast<QWidget*>(f.tools2), static_cast<QWidget*>(f.adv_properties),
                          static_cast<QWidget*>(f.save_adv), static_cast<QWidget*>(f.about_form)})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  // Preview indices 1 to 5 must be hidden; the walls preview is checked as visible above.
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(f.Preview(i)->isHidden()) << i;
  EXPECT_EQ(f.tools1->SSTab1->currentIndex(), 0);
  EXPECT_EQ(f.tools1->SSTab2->currentIndex(), 0);
  EXPECT_EQ(f.tools2->SSTab1->currentIndex(), 0);
  EXPECT_TRUE(f.tools1->SSTab1->page(0)->isVisibleTo(f.tools1));
  // Page 1 exists but is not visible inside tools1, so only the first tab's controls show.
  EXPECT_FALSE(f.tools1->SSTab1->page(1)->isVisibleTo(f.tools1));
  EXPECT_EQ(f.Selected_Layer_Label->text(), "WALLS");
  EXPECT_FALSE(f.Previous_Layer->isEnabled());
  EXPECT_TRUE(f.Next_Layer->isEnabled());
  EXPECT_TRUE(f.Wall_Layer_->isChecked());
  EXPECT_FALSE(f.Floor_Layer_->isChecked());
  // The map tick's timer has its interval set but is not running: nothing redraws until the timer
  // is started elsewhere.
  EXPECT_TRUE(f.map_form->Timer1->interval() == 30 && !f.map_form->Timer1->isActive());
  EXPECT_EQ(f.map_form->VScroll1->minimum(), 0);
  // With the bar at 19 the map tests show row 31 at the picture's bottom.
  EXPECT_EQ(f.map_form->VScroll1->maximum(), 19);
}

TEST(StartUp, FillsTheListsAndWritesTheCaptions) {
  Started_Editor e;
  Main_Form& f = *e;
  Tools1& t1 = *f.tools1;
  Tools2& t2 = *f.tools2;
  EXPECT_EQ(t1.ImageCombo1->count(), 6);
  EXPECT_EQ(t1.ImageCombo2->count(), 2);
  EXPECT_EQ(t1.ImageCombo3->count(), 2);
  // Every selector starts on its first entry, so the captions below are those of entry 0.
  for (QComboBox* list : {t1.ImageCombo1, t1.ImageCombo2, t1.ImageCombo3})
    EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
  for (QComboBox* items : t1.Item_Lists) {
    EXPECT_EQ(items->count(), 6) << items->objectName().toStdString();
    EXPECT_EQ(items->currentIndex(), 0);
  }
  struct Caption {
    QLabel* label;
    const char* text;
  };
  const Caption captions[] = {
      {t1.selected_wall_label, "Castle Wall 1"},
      {t1.selected_door_label, "Castle Bricks Door"},
      {t1.selected_stair_label, "Castle Stairs UP"},
      {t1.selected_alcove_label, "Castle Bricks Alcove."},
      {t1.destination_level_label, "01"},
      {t1.stair_map_x_label, "01"},
      {t1.stair_map_y_label, "01"},
      {t1.Alcove_Item1_Label, "No Item in this slot"},
      {t1.Alcove_Item5_Label, "No Item in this slot"},
      {t2.selected_static_decor_label, "Armour Statue"},
      {t2.selected_animated_decor_label, "Flame Pedestal"},
      {f.adv_properties->floor_label, "01"},
      {f.adv_properties->Map_x_label, "01"},
      {f.adv_properties->Map_y_label, "01"},
      // The panel keeps its design captions until the first tick.
      {f.current_level_label, "00"},
      {f.wallset_label, "Some wallset"},
      {f.Map_x_label, "00"},
      {f.Map_y_label, "00"},
      {f.Level_Discription, "Level Discription"},
  };
  // The panel entries above still hold their design text, which shows that start-up writes only
  // the palettes and the properties window; the map tick replaces these captions later.
  for (const Caption& c : captions)
    EXPECT_EQ(c.label->text(), QString::fromLatin1(c.text)) << c.label->objectName().toStdString();
  EXPECT_EQ(t1.Destination_Direction->currentText(), "North");
  EXPECT_EQ(t1.Destination_Direction->count(), 4);
  EXPECT_EQ(f.adv_properties->direction->currentText(), "North");
  EXPECT_TRUE(t1.Horizontal_door->isChecked());
  EXPECT_FALSE(t1.Vertical_door->isChecked());
  EXPECT_TRUE(t1.Faces_north->isChecked());
  EXPECT_TRUE(t1.Alcove_Faces_North->isChecked());
  EXPECT_TRUE(t1.Label8->isHidden());
  EXPECT_EQ(t2.Static_Decor_List->count(), 1);
  EXPECT_EQ(t2.Static_Decor_List->currentRow(), 0);
  EXPECT_EQ(t2.Animated_Decor_List->currentRow(), 0);
  // Both decoration palettes are drawn during start-up: the static one with its single entry and
  // the animated one with its first frame.
  EXPECT_TRUE(Same_Pixels(t2.Picture1->image(), picture("sdecor01"), {128, 96}));
  EXPECT_TRUE(Same_Pixels(t2.Picture2->image(), picture("adecor01a"), {128, 96}));
  // The alcove is drawn when its tab opens, not at start-up.
  EXPECT_FALSE(Same_Pixels(t1.Alcove_Picture->image(), picture("Alcove02"), {80, 59}));
  // The item boxes start with their design picture.
  for (Canvas* box : f.preview_alcoves->Item_Previews)
    EXPECT_TRUE(Same_Pixels(box->image(), picture("Item03"), {32, 32}));

  // The model's party start and current level default to level 1, cell (1, 1), direction 1; the
  // map tests rely on this when they expect the start arrow on cell (1, 1).
  EXPECT_EQ(Types::Party_Start.X, 1);
  EXPECT_EQ(Types::Party_Start.Y, 1);
  EXPECT_EQ(Types::Party_Start.Level, 1);
  EXPECT_EQ(Types::Party_Start.Direction, 1);
  EXPECT_EQ(Variables::Current_Level, 1);
  EXPECT_TRUE(f.adv_properties->Loaded());
}

// Finds combo boxes anywhere under the main form, so a new combo box on any window changes the
// count of 10.
TEST(StartUp, NoComboBoxTakesTypedText) {
  Started_Editor e;
  const QList<QComboBox*> combos = e->findChildren<QComboBox*>();
  EXPECT_EQ(combos.size(), 10);  // ImageCombo1..8, Destination_Direction, direction
  // Every combo box must be selection-only, so no typed text can reach the handlers.
  for (QComboBox* c : combos) EXPECT_FALSE(c->isEditable()) << c->objectName().toStdString();
}

// The tab controls count their controls' places from their outer corner, tab
// strip included; nothing of a tab may stick out of its control.
TEST(StartUp, EveryControlOfATabLiesInsideItsTabControl) {
  Started_Editor e;
  // Only each page's direct children are checked against the page's own rectangle; controls nested
  // inside them are not visited.
  for (Tab_Control* tabs : e->findChildren<Tab_Control*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      const QRect inside = tabs->page(i)->rect();
      for (QWidget* w : tabs->page(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(inside.contains(w->geometry()))
            << tabs->objectName().toStdString() << " tab " << i << ": " << w->objectName().toStdString();
    }
  }
}

// The splash is requested here; the other tests start without it.
TEST(StartUp, SplashShowsOnceAndWelcomeClosesIt) {
  Started_Editor e(/*splash=*/true);
  Main_Form& f = *e;
  f.show();
  // The 5 ms timer can only fire while Finish_Start_Up processes events, so each visit that finds
  // the about window open counts one showing and presses its button.
  int shown = 0;
  bool properties_visible_behind = true;
  QTimer press;
  press.setInterval(5);
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (!f.about_form->isVisible()) return;
    ++shown;
    // Captured at the moment the splash is up, to prove the properties dialog is not shown behind
    // it.
    properties_visible_behind = f.adv_properties->isVisible();
    f.about_form->Command1->click();
  });
  press.start();
  f.Finish_Start_Up();
  // A second call must not show the splash again, which keeps `shown` at 1.
  f.Finish_Start_Up();  // runs once
  press.stop();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(properties_visible_behind);
  EXPECT_TRUE(f.about_form->isHidden());
  EXPECT_TRUE(f.adv_properties->isHidden());
  // The frame must be usable again once the splash closes.
  EXPECT_TRUE(f.isEnabled());
  // The lists are filled by the time start-up finishes: one static decoration and six entries in
  // ImageCombo8.
  EXPECT_EQ(f.tools2->Static_Decor_List->count(), 1);
  EXPECT_EQ(f.tools1->ImageCombo8->count(), 6);
}

// "About" while the properties dialog is open leaves it open: the about
// window's load step ran at start-up (or counts as run without the splash).
TEST(StartUp, AboutKeepsAnOpenPropertiesDialog) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  f.properties__Click();
  // The click is queued before About__Click runs; it is delivered only once events are processed
  // while the about window is open, so the test can continue past the call.
  QTimer::singleShot(0, [&] { f.about_form->Command1->click(); });
  f.About__Click();
  // The properties dialog opened at 1005 must stay visible after the about window closes.
  EXPECT_TRUE(f.adv_properties->isVisible());
  EXPECT_TRUE(f.about_form->isHidden());
}

}  // namespace

// The properties dialog (spinners, direction, "Close Properties") and the
// about window (its ways out and the credit).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"
#include "editor_fixture.h"
#include "widgets/up_down.h"
#include "window_checks.h"

namespace {

using Types::Party_Start;

TEST(Properties, SpinnersAndDirectionWriteThePartyStartAtOnce) {
  Started_Editor e;
  Main_Form& f = *e;
  Adv_Properties& p = *f.adv_properties;
  f.properties__Click();
  EXPECT_EQ(p.floor_label->text(), "01");
  EXPECT_EQ(p.Map_x_label->text(), "01");
  EXPECT_EQ(p.Map_y_label->text(), "01");
  EXPECT_EQ(p.direction->currentText(), "North");
  EXPECT_EQ(Party_Start, (Types::Party_Start_Record{1, 1, 1, 1}));

  p.UpDown1->setValue(9);
  EXPECT_EQ(p.floor_label->text(), "09");
  QTest::mouseClick(p.UpDown1->upButton(), Qt::LeftButton);
  EXPECT_EQ(p.floor_label->text(), "10");
  EXPECT_EQ(Party_Start.Level, 10);
  p.UpDown2->setValue(30);
  QTest::mouseClick(p.UpDown2->upButton(), Qt::LeftButton);  // no higher
  EXPECT_EQ(p.Map_x_label->text(), "30");
  EXPECT_EQ(Party_Start.X, 30);
  p.UpDown3->setValue(7);
  EXPECT_EQ(p.Map_y_label->text(), "07");
  EXPECT_EQ(Party_Start.Y, 7);
  p.UpDown1->setValue(50);
  EXPECT_EQ(p.floor_label->text(), "50");

  p.direction->setCurrentIndex(3);
  EXPECT_EQ(p.direction->currentText(), "East");
  EXPECT_EQ(Variables::Default_Start_Direction, 4);
  EXPECT_EQ(Party_Start.Direction, 4);
  p.direction->setCurrentIndex(1);
  EXPECT_EQ(Party_Start.Direction, 2);

  // Closed and opened again: the same values, the load handler not run again.
  p.Command1->click();
  f.properties__Click();
  EXPECT_EQ(p.floor_label->text(), "50");
  EXPECT_EQ(p.direction->count(), 4);
  EXPECT_EQ(Party_Start, (Types::Party_Start_Record{30, 7, 50, 2}));
}

// "Close Properties" brings back the map and the level selector and lets the
// layer show its own palette and the preview of its tab, nothing more.
TEST(Properties, CloseShowsWhatTheLayerShows) {
  struct Case {
    bool floor;
    int tab;
    int preview;
  };
  const Case cases[] = {{false, 0, 0}, {false, 1, 1}, {false, 2, 2}, {false, 3, 3}, {true, 0, 4}, {true, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.floor ? "floor" : "walls") + " tab " + std::to_string(c.tab));
    Started_Editor e;
    Main_Form& f = *e;
    f.show();
    if (c.floor) {
      f.Floor_Layer__Click();
      f.tools2->SSTab1->setCurrentIndex(c.tab);
    } else {
      f.tools1->SSTab1->setCurrentIndex(c.tab);
    }
    f.properties__Click();
    f.map_form->hide();
    f.UpDown1->setEnabled(false);
    f.adv_properties->Command1->click();
    EXPECT_TRUE(f.adv_properties->isHidden());
    EXPECT_TRUE(f.map_form->isVisible());
    EXPECT_TRUE(f.UpDown1->isVisible());
    EXPECT_TRUE(f.UpDown1->isEnabled());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.tools1->isVisible(), !c.floor);
    EXPECT_EQ(f.tools2->isVisible(), c.floor);
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{c.preview});
    EXPECT_EQ(f.Selected_Layer_Label->text(), c.floor ? "FLOOR" : "WALLS");
    // A disabled frame takes no click; the handler itself enables it.
    f.properties__Click();
    f.setEnabled(false);
    f.adv_properties->Command1_Click();
    EXPECT_TRUE(f.isEnabled());
  }
}

// Every way out of the about window is "Welcome": the main window is enabled.
TEST(About, EscapeAndCloseActAsWelcome) {
  enum Way { Welcome, Escape, Close };
  for (Way way : {Welcome, Escape, Close}) {
    SCOPED_TRACE(way);
    Started_Editor e;
    Main_Form& f = *e;
    f.show();
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = f.about_form->isVisible();
      if (way == Welcome) f.about_form->Command1->click();
      if (way == Escape) QTest::keyClick(f.about_form, Qt::Key_Escape);
      if (way == Close) f.about_form->close();
    });
    // A way that failed would leave the window up for good: close it then.
    bool stuck = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
      stuck = f.about_form->isVisible();
      f.about_form->Command1_Click();
    });
    rescue.start(3000);
    f.About__Click();
    rescue.stop();
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(f.about_form->isHidden());
    EXPECT_TRUE(f.isEnabled());
  }
  // "Welcome" enables the main window whatever state it was in.
  Started_Editor e;
  e->setEnabled(false);
  e->about_form->Command1_Click();
  EXPECT_TRUE(e->isEnabled());
}

TEST(About, CreditsTheTeamAndShowsItWhole) {
  Started_Editor e;
  const QLabel* credit = e->about_form->Label5;
  EXPECT_EQ(credit->text(), "The Grimvault team");
  EXPECT_GE(credit->width(), credit->fontMetrics().horizontalAdvance(credit->text()));
  EXPECT_TRUE(e->about_form->rect().contains(credit->geometry()));
  EXPECT_EQ(e->about_form->Label2->text(), "Ver 0.011");
}

}  // namespace

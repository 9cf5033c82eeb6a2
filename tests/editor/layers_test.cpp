// The two editing layers and the menu commands of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "editor/core/level_tables.h"
#include "editor_fixture.h"
#include "widgets/up_down.h"
#include "window_checks.h"

namespace {

// The four ways to change layer: the two Map Layers menu items and the Next and Previous buttons.
enum Command { Walls_Menu, Floor_Menu, Next, Previous };

// Menu items are triggered and buttons clicked, as a user would.
void Send(Main_Form& f, Command c) {
  switch (c) {
    case Walls_Menu: f.Wall_Layer_->trigger(); break;
    case Floor_Menu: f.Floor_Layer_->trigger(); break;
    case Next: f.Next_Layer->click(); break;
    case Previous: f.Previous_Layer->click(); break;
  }
}

// Previews are numbered 0 to 3 for the walls tabs and 4 + tab for the floor tabs, so each case
// names the one preview its final layer and tab should show. Previous is enabled only on the floor
// layer, Next always.
TEST(Layers, CommandsShowThePaletteAndThePreviewOfItsTab) {
  struct Case {
    const char* name;
    int walls_tab, floor_tab;
    std::vector<Command> commands;
    bool floor;   // the floor palette and "FLOOR"
    int preview;  // the one preview shown
  };
  const Case cases[] = {
      {"start", 0, 0, {}, false, 0},
      {"floor menu", 0, 0, {Floor_Menu}, true, 4},
      {"next", 0, 0, {Next}, true, 4},
      {"next on floor does nothing", 0, 0, {Next, Next}, true, 4},
      {"previous on walls does nothing", 0, 0, {Previous}, false, 0},
      {"previous back to walls", 0, 0, {Floor_Menu, Previous}, false, 0},
      {"walls menu on walls applies it again", 1, 0, {Walls_Menu}, false, 1},
      {"walls menu twice", 0, 0, {Walls_Menu, Walls_Menu}, false, 0},
      {"floor menu twice", 0, 0, {Floor_Menu, Floor_Menu}, true, 4},
      {"stairs tab kept across layers", 2, 0, {Floor_Menu, Walls_Menu}, false, 2},
      {"alcoves tab kept across layers", 3, 0, {Next, Previous}, false, 3},
      {"animated tab", 0, 1, {Floor_Menu}, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started_Editor e;
    Main_Form& f = *e;
    f.tools1->SSTab1->setCurrentIndex(c.walls_tab);
    f.tools2->SSTab1->setCurrentIndex(c.floor_tab);
    for (Command command : c.commands) Send(f, command);
    EXPECT_EQ(f.Selected_Layer_Label->text(), c.floor ? "FLOOR" : "WALLS");
    EXPECT_EQ(f.tools1->isHidden(), c.floor);
    EXPECT_EQ(f.tools2->isHidden(), !c.floor);
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{c.preview});
    EXPECT_EQ(f.Previous_Layer->isEnabled(), c.floor);
    EXPECT_TRUE(f.Next_Layer->isEnabled());
    EXPECT_EQ(f.Wall_Layer_->isChecked(), !c.floor);
    EXPECT_EQ(f.Floor_Layer_->isChecked(), c.floor);
    // After a layer command the palette lies over the preview where they
    // overlap (start-up shows the preview last, so it lies on top there).
    if (c.commands.empty() || c.commands == std::vector<Command>{Previous}) continue;
    // A widget later in its parent's children list lies above earlier siblings, so the preview
    // must come before the palette.
    const QObjectList& order = f.Client_Area->children();
    QWidget* palette = c.floor ? static_cast<QWidget*>(f.tools2) : static_cast<QWidget*>(f.tools1);
    EXPECT_LT(order.indexOf(f.Preview(c.preview)), order.indexOf(palette));
  }
}

// Each menu is written as its object name and title followed by its items, a separator as "-", and
// no item may carry a shortcut.
TEST(Layers, MenuBarHoldsItsItemsInOrder) {
  Started_Editor e;
  Main_Form& f = *e;
  EXPECT_EQ(f.windowTitle(), "Grimvault - Adventure Editor");
  EXPECT_EQ(f.about_form->windowTitle(), " Welcome - Grimvault - Adventure Editor");
  const QList<QAction*> menus = f.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  const char* const want[3] = {
      "adventure Adventure: new_ New, save_ Save, load_ Load, separator1 -, properties_ Properties, "
      "separator2 -, quit Quit, ",
      "Layers_ Map Layers: Wall_Layer_ Walls Layer, Floor_Layer_ Floor Layer, Monsters_Layer_ Monsters "
      "Layer, ",
      "Help_ Help: Help_Index_ Help Index, Separator3 -, About_ About, ",
  };
  for (int i = 0; i < 3; ++i) {
    QMenu* menu = menus[i]->menu();
    QString got = menu->objectName() + " " + menu->title() + ": ";
    for (QAction* item : menu->actions()) {
      got += item->objectName() + " " + (item->isSeparator() ? QStringLiteral("-") : item->text()) + ", ";
      EXPECT_TRUE(item->shortcut().isEmpty());
    }
    EXPECT_EQ(got, QString::fromLatin1(want[i]));
  }
}

// Re-applying the current layer after a tab change must show that tab's preview alone.
TEST(Layers, ExactlyOnePreviewOverEveryTab) {
  Started_Editor e;
  Main_Form& f = *e;
  for (int tab = 0; tab < 4; ++tab) {
    f.tools1->SSTab1->setCurrentIndex(tab);
    f.Wall_Layer__Click();
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{tab}) << "walls tab " << tab;
  }
  for (int tab = 0; tab < 2; ++tab) {
    f.tools2->SSTab1->setCurrentIndex(tab);
    f.Floor_Layer__Click();
    EXPECT_EQ(Shown_Previews(f), std::vector<int>{4 + tab}) << "floor tab " << tab;
  }
}

// What a person can see: every window and panel control that may change.
QString Snapshot(Main_Form& f) {
  // A shown widget is marked "+" and a hidden one "-", followed by the caption, the check marks,
  // the Previous button, the spinner, the current level and the window's own visibility.
  QString s;
  for (QWidget* w : f.Client_Area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    s += w->objectName() + (w->isHidden() ? "-" : "+");
  s += f.Selected_Layer_Label->text();
  s += QString::number(f.Wall_Layer_->isChecked()) + QString::number(f.Floor_Layer_->isChecked());
  s += QString::number(f.Previous_Layer->isEnabled()) + QString::number(f.UpDown1->isHidden());
  s += QString::number(Variables::Current_Level) + QString::number(f.isHidden());
  return s;
}

// New, Load, the monsters layer and Help Index stay enabled yet must leave every part of the
// snapshot as it was, on both layers.
TEST(Layers, DoNothingItemsChangeNothing) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  for (bool floor : {false, true}) {
    if (floor) f.Floor_Layer__Click();
    const QString before = Snapshot(f);
    for (QAction* item : {f.new_, f.load_, f.Monsters_Layer_, f.Help_Index_}) {
      EXPECT_TRUE(item->isEnabled());
      item->trigger();
      EXPECT_EQ(Snapshot(f), before) << item->objectName().toStdString();
    }
  }
}

// The properties dialog hides the walls palette, its previews and the spinner even on the floor
// layer, while the floor palette and its preview stay as they were.
TEST(Layers, PropertiesHidesOnlyTheWallWindowsAndTheSpinner) {
  for (bool floor : {false, true}) {
    SCOPED_TRACE(floor ? "floor" : "walls");
    Started_Editor e;
    Main_Form& f = *e;
    if (floor) f.Floor_Layer__Click();
    const int preview = floor ? 4 : 0;
    f.properties_->trigger();
    EXPECT_FALSE(f.adv_properties->isHidden());
    EXPECT_TRUE(f.tools1->isHidden());
    EXPECT_TRUE(f.preview_walls->isHidden());
    EXPECT_TRUE(f.preview_doors->isHidden());
    EXPECT_TRUE(f.UpDown1->isHidden());
    EXPECT_EQ(f.tools2->isHidden(), !floor);
    EXPECT_EQ(f.Preview(4)->isHidden(), preview != 4);
    EXPECT_EQ(f.Selected_Layer_Label->text(), floor ? "FLOOR" : "WALLS");
    EXPECT_FALSE(f.map_form->isHidden());
    // The dialog lies over the map.
    const QObjectList& order = f.Client_Area->children();
    EXPECT_GT(order.indexOf(f.adv_properties), order.indexOf(f.map_form));
  }
}

TEST(Layers, SaveShowsTheDialogInFrontAndHidesNothing) {
  Started_Editor e;
  Main_Form& f = *e;
  f.save_->trigger();
  EXPECT_FALSE(f.save_adv->isHidden());
  // Being the last child puts the save dialog above all its siblings.
  EXPECT_EQ(f.Client_Area->children().last(), f.save_adv);
  EXPECT_FALSE(f.tools1->isHidden());
  EXPECT_FALSE(f.preview_walls->isHidden());
  EXPECT_FALSE(f.UpDown1->isHidden());
}

TEST(Layers, QuitClosesTheFrameWithoutAQuestion) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  const bool quit_on_close = QApplication::quitOnLastWindowClosed();
  // Quitting on the last closed window is switched off so closing the form does not end the test
  // application, then restored.
  QApplication::setQuitOnLastWindowClosed(false);
  f.quit->trigger();
  QApplication::setQuitOnLastWindowClosed(quit_on_close);
  EXPECT_TRUE(f.isHidden());
  // No modal widget remains, so no question was shown.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The real program, offscreen, with a test plugin that closes the splash and
// chooses Quit from the menu (quit_plugin/): the program ends, and ends well.
TEST(Layers, QuitFromTheMenuEndsTheProgram) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The quit plugin's folder comes first on QT_PLUGIN_PATH, with any existing path kept after a
  // colon, and QT_QPA_GENERIC_PLUGINS asks Qt to load it by name.
  QString plugins = QStringLiteral(GRVK_QUIT_PLUGIN_DIR);
  if (environment.contains(QStringLiteral("QT_PLUGIN_PATH")))
    plugins += QLatin1Char(':') + environment.value(QStringLiteral("QT_PLUGIN_PATH"));
  environment.insert(QStringLiteral("QT_PLUGIN_PATH"), plugins);
  environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("grvkquit"));
  QProcess editor;
  editor.setProcessEnvironment(environment);
  editor.start(QStringLiteral(GRVK_EDITOR_PROGRAM), {});
  ASSERT_TRUE(editor.waitForStarted(30'000)) << editor.errorString().toStdString();
  // A generous limit, so a program that does not quit fails instead of hanging.
  const bool finished = editor.waitForFinished(60'000);
  // On timeout the process is killed and waited for, so it is reaped before the QProcess goes
  // away.
  if (!finished) {
    editor.kill();
    editor.waitForFinished();
  }
  const std::string errors = editor.readAllStandardError().toStdString();
  ASSERT_TRUE(finished) << "still running a minute after start; its output:\n" << errors;
  // The plugin announces itself on standard error; without that line the run cannot show that the
  // menu's Quit ended the program.
  EXPECT_NE(errors.find("grvkquit: choosing Quit"), std::string::npos) << "the plugin did not run:\n" << errors;
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0) << errors;
}

}  // namespace

// From the editor's windows to the game: an adventure built with the real
// palettes and dialogs, saved as "Adventure", then played by grvk_replay.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "editor/core/object_tables.h"
#include "editor_fixture.h"
#include "mapview/map_form.h"
#include "widgets/canvas.h"
#include "widgets/up_down.h"

namespace {

// A left press and release on the middle of map cell (x, y) of the shown rows,
// as the author's mouse sends them to the map picture.
void Left_Click_Cell(Main_Form& f, int x, int y) {
  QWidget* map = f.map_form->Map;
  const QPointF at(x * 32 + 16.0, (y - f.map_form->VScroll1->value()) * 32 + 16.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(map, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(map, &release);
}

using State = std::map<std::string, std::string>;

// grvk_replay on the game folder; one State per `state` command of the script.
std::vector<State> Play(const QString& folder, const std::string& script) {
  const std::string dir = folder.toStdString();
  {
    QFile s(folder + "/script.txt");
    EXPECT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(script.data(), static_cast<qint64>(script.size()));
  }
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(GRVK_BIN_DIR) +
                              "/grvk_replay' '" + dir + "' '" + dir + "/script.txt' > '" + dir + "/out.txt'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  QFile out(folder + "/out.txt");
  EXPECT_TRUE(out.open(QIODevice::ReadOnly));
  std::vector<State> states;
  std::istringstream lines(out.readAll().toStdString());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    if (key == "party.x") states.emplace_back();
    if (!states.empty()) states.back()[key] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return states;
}

std::string Value(const State& state, const std::string& key) {
  const auto it = state.find(key);
  return it == state.end() ? "(none)" : it->second;
}

// The party stands on (5, 5) of level 1 facing East, boxed in: a stair up
// east, a locked door north, a statue west, an alcove south. The stair leads
// to (10, 10) of level 3, facing South, before a painted secret button.
TEST(SaveAndPlay, AdventureBuiltInTheWindowsPlaysInTheGame) {
  Started_Editor e;
  Main_Form& f = *e;
  f.show();
  Tools1& t = *f.tools1;

  // Walls of level 3: a secret button on the south side of (10, 11).
  f.UpDown1->setValue(3);
  t.SSTab1->setCurrentIndex(0);
  t.ImageCombo1->setCurrentIndex(3);
  t.South_Side->click();
  Left_Click_Cell(f, 10, 11);
  t.South_Side->click();
  // Plain walls across level 1.
  f.UpDown1->setValue(1);
  t.ImageCombo1->setCurrentIndex(0);
  for (int x = 10; x <= 14; ++x) Left_Click_Cell(f, x, 20);

  // A locked door north of the start.
  t.SSTab1->setCurrentIndex(1);
  t.Locked_door->click();
  Left_Click_Cell(f, 5, 4);

  // A stair up east of the start, taken moving East, to (10, 10) of level 3 facing South.
  t.SSTab1->setCurrentIndex(2);
  t.ImageCombo3->setCurrentIndex(0);
  t.Faces_east->click();
  t.UpDown1->setValue(3);
  t.UpDown2->setValue(10);
  t.UpDown3->setValue(10);
  t.Destination_Direction->setCurrentIndex(1);
  Left_Click_Cell(f, 6, 5);

  // An alcove south of the start, facing South, with a gold key and lockpicking tools.
  t.SSTab1->setCurrentIndex(3);
  t.Alcove_Faces_South->click();
  t.ImageCombo4->setCurrentIndex(3);
  t.ImageCombo6->setCurrentIndex(1);
  Left_Click_Cell(f, 5, 6);

  // A statue west of the start (level 2's first animated slots are the game's own).
  f.Next_Layer->click();
  f.tools2->SSTab1->setCurrentIndex(0);
  Left_Click_Cell(f, 4, 5);
  f.Previous_Layer->click();

  // The start: level 1, cell (5, 5), facing East.
  f.properties__Click();
  Adv_Properties& p = *f.adv_properties;
  p.UpDown2->setValue(5);
  p.UpDown3->setValue(5);
  p.direction->setCurrentIndex(3);
  p.Command1->click();

  // Saved as "Adventure" into the game's folder: the game's own file name.
  f.save__Click();
  Save_Adv& s = *f.save_adv;
  s.Save_Adventure_Name->setText(QStringLiteral("Adventure"));
  s.Command1->click();
  ASSERT_EQ(e.beeps, 1) << e.errors.join('\n').toStdString() << s.Save_Notice->text().toStdString();

  QFile saved(e.folder.path() + "/Adventure.txt");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray file = saved.readAll();
  for (const char* line : {"\r\n01:001:05:04:H:wB:Lo:01\r\n", "\r\n01:001:06:05:fE:10:10:03:dS:tU\r\n",
                           "\r\n01:001:05:06:fS:04.00.02.00.00\r\n", "\r\n01:001:04:05:01\r\n",
                           "[PARTY]\r\nStart Level:01\r\nPosition X:05\r\nPosition Y:05\r\nDirection:4\r\n"})
    EXPECT_TRUE(file.contains(line)) << line;

  const std::vector<State> states = Play(e.folder.path(),
                                         "frames 3\n"
                                         "state\n"
                                         "tap KP7\n"  // North: the locked door
                                         "tap KP8\n"
                                         "frames 2\n"
                                         "state\n"
                                         "tap KP7\n"  // West: the statue
                                         "tap KP8\n"
                                         "frames 2\n"
                                         "state\n"
                                         "tap KP7\n"  // South: the alcove
                                         "frames 2\n"
                                         "state\n"
                                         "tap KP7\n"  // East: the stair
                                         "tap KP8\n"
                                         "frames 2\n"
                                         "state\n"
                                         "frames 400\n"
                                         "state\n");
  ASSERT_EQ(states.size(), 6u);
  const State& start = states[0];
  EXPECT_EQ(Value(start, "party.level"), "1");
  EXPECT_EQ(Value(start, "party.x"), "5");
  EXPECT_EQ(Value(start, "party.y"), "5");
  EXPECT_EQ(Value(start, "party.facing"), "4");
  EXPECT_EQ(Value(start, "door.1").substr(0, 2), "5 ") << "the door starts locked";
  EXPECT_EQ(Value(start, "wall.ahead"), "99") << "the stair's face";

  EXPECT_EQ(Value(states[1], "party.facing"), "1");
  EXPECT_EQ(Value(states[1], "log.1"), "The door is closed.");
  EXPECT_EQ(Value(states[2], "party.facing"), "3");
  EXPECT_EQ(Value(states[2], "log.1"), "Obstacles blocks your way.");
  EXPECT_EQ(Value(states[3], "party.facing"), "2");
  EXPECT_EQ(Value(states[3], "wall.ahead"), "99") << "the alcove's face";
  EXPECT_EQ(Value(states[4], "log.1"), "Going UP...");
  for (const State& before : {states[1], states[2], states[3], states[4]}) {
    EXPECT_EQ(Value(before, "party.x"), "5");
    EXPECT_EQ(Value(before, "party.y"), "5");
    EXPECT_EQ(Value(before, "party.level"), "1");
  }

  const State& arrived = states[5];
  EXPECT_EQ(Value(arrived, "party.level"), "3");
  EXPECT_EQ(Value(arrived, "party.x"), "10");
  EXPECT_EQ(Value(arrived, "party.y"), "10");
  EXPECT_EQ(Value(arrived, "party.facing"), "2");
  EXPECT_EQ(Value(arrived, "wall.ahead"), "04") << "the secret button painted on level 3";
  EXPECT_EQ(arrived.count("door.1"), 0u) << "level 3 has no doors";
}

}  // namespace

/*
 * Drives an UpDown spinner by mouse clicks and setValue and records each changed signal through a
 * QSignalSpy. The tests check that it starts at its lower bound and steps by one. Values outside
 * the bounds are clamped, and a signal goes out only when the value really moves. The two arrows
 * are stacked and set to repeat.
 */
#include "widgets/up_down.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The spy is connected when the struct is built, so it sees every signal the spinner sends from
// its first value on.
struct Spinner {
  UpDown up_down{1, 3};
  QSignalSpy spy{&up_down, &UpDown::changed};

  // Returns the value carried by each signal since the last call and then empties the spy, so each
  // check sees only new signals.
  std::vector<int> sent() {
    std::vector<int> values;
    for (const auto& args : spy) values.push_back(args.at(0).toInt());
    spy.clear();
    return values;
  }
};

TEST(UpDown, StartsAtOneAndArrowsStepWithinBounds) {
  Spinner s;
  s.up_down.resize(16, 27);
  EXPECT_EQ(s.up_down.value(), 1);
  QTest::mouseClick(s.up_down.upButton(), Qt::LeftButton);
  QTest::mouseClick(s.up_down.upButton(), Qt::LeftButton);
  EXPECT_EQ(s.sent(), (std::vector<int>{2, 3}));
  QTest::mouseClick(s.up_down.downButton(), Qt::LeftButton);
  EXPECT_EQ(s.up_down.value(), 2);
  EXPECT_EQ(s.sent(), (std::vector<int>{2}));
}

TEST(UpDown, AtItsBoundsSendsNothing) {
  Spinner s;
  s.up_down.resize(17, 25);
  QTest::mouseClick(s.up_down.downButton(), Qt::LeftButton);
  // -5 clamps to 1, the value it already holds, so like the down click at the bound it sends
  // nothing.
  s.up_down.setValue(-5);
  s.up_down.setValue(1);
  EXPECT_EQ(s.up_down.value(), 1);
  EXPECT_TRUE(s.sent().empty());

  s.up_down.setValue(99);  // clamps to 3 and moves, so it sends
  EXPECT_EQ(s.sent(), (std::vector<int>{3}));
  QTest::mouseClick(s.up_down.upButton(), Qt::LeftButton);
  s.up_down.setValue(3);
  s.up_down.setValue(4);
  EXPECT_EQ(s.up_down.value(), 3);
  EXPECT_TRUE(s.sent().empty());
}

TEST(UpDown, ArrowsStackUpOverDownAndRepeat) {
  UpDown up_down(1, 50);
  up_down.resize(17, 25);
  up_down.show();  // a hidden widget gets its resize event when shown
  EXPECT_EQ(up_down.upButton()->geometry(), QRect(0, 0, 17, 12));
  // The 25 rows split as 12 for the up arrow and 13 for the down arrow below it.
  EXPECT_EQ(up_down.downButton()->geometry(), QRect(0, 12, 17, 13));
  EXPECT_TRUE(up_down.upButton()->autoRepeat());
  EXPECT_TRUE(up_down.downButton()->autoRepeat());
}

}  // namespace

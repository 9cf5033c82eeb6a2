// Twips, fonts and heading pairs: the helpers every window's layout uses.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "widgets/editor_font.h"
#include "widgets/heading_pair.h"
#include "widgets/twips.h"

namespace {

TEST(Twips, RoundToTheNearestPixel) {
  const std::pair<double, int> cases[] = {{0, 0}, {15, 1}, {22, 1}, {23, 2}, {15622.2, 1041}, {9468, 631},
                                          {15780, 1052}, {10200, 680}};
  for (const auto& [twips, pixels] : cases) EXPECT_EQ(tw(twips), pixels) << twips;
}

// placeTw turns twips into pixels (150, 300, 1500, 450 become 10, 20, 100, 30) and then offsets by
// the parent's frame width: a raised panel with line width 2 moves the label by 2 on each axis.
TEST(Twips, PlaceCountsFromInsideTheParentsFrame) {
  QFrame plain, raised;
  raised.setFrameStyle(QFrame::Panel | QFrame::Raised);
  raised.setLineWidth(2);
  auto* a = new QLabel(&plain);
  auto* b = new QLabel(&raised);
  placeTw(a, 150, 300, 1500, 450);
  placeTw(b, 150, 300, 1500, 450);
  EXPECT_EQ(a->geometry(), QRect(10, 20, 100, 30));
  EXPECT_EQ(b->geometry(), QRect(12, 22, 100, 30));
}

// Pixels are points times 96/72, so 8.25 gives 11, 13.5 gives 18 and 14.25 gives 19; every case
// lands on a whole pixel.
TEST(Editor_Font, PointsBecomePixelsAtNinetySixDpi) {
  const std::pair<double, int> cases[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {13.5, 18}, {14.25, 19}, {18, 24}, {24, 32}};
  for (const auto& [points, pixels] : cases) {
    const QFont font = editorFont(points, true);
    EXPECT_EQ(font.pixelSize(), pixels) << points;
    EXPECT_TRUE(font.bold());
  }
}

// The back label sits at twips (300, 60) and the front at (315, 90), one pixel right and two down;
// 2400 by 375 twips gives 160 by 25 pixels.
TEST(Heading_Pair, ColouredLabelBehindItsShiftedCopy) {
  QFrame window;
  window.setFrameStyle(QFrame::Panel | QFrame::Raised);
  window.setLineWidth(2);
  const HeadingPair pair = makeHeadingPair(&window, QStringLiteral("Door Preview"), editorFont(13.5, true),
                                           {QStringLiteral("Label2"), {300, 60, 2400, 375}, QColor(255, 0, 0)},
                                           {QStringLiteral("Label1"), {315, 90, 2400, 375}, QColor()},
                                           Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(window.findChild<QLabel*>("Label2"), pair.back);
  EXPECT_EQ(window.findChild<QLabel*>("Label1"), pair.front);
  // Created first, so the copy paints over it.
  const QObjectList children = window.children();
  EXPECT_LT(children.indexOf(pair.back), children.indexOf(pair.front));
  for (QLabel* label : {pair.back, pair.front}) {
    EXPECT_EQ(label->text(), QStringLiteral("Door Preview"));
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // 13.5 points at 96 dpi is 18 pixels.
    EXPECT_EQ(label->font().pixelSize(), 18);
  }
  // 300/15 = 20 and 60/15 = 4, plus the 2-pixel frame, gives (22, 6); the front's 315/15 = 21 and
  // 90/15 = 6 give (23, 8).
  EXPECT_EQ(pair.back->geometry(), QRect(22, 6, 160, 25));
  EXPECT_EQ(pair.front->geometry(), QRect(23, 8, 160, 25));
  EXPECT_EQ(pair.back->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // The front was given an invalid QColor, so its text keeps the window's own colour.
  EXPECT_EQ(pair.front->palette().color(QPalette::WindowText), window.palette().color(QPalette::WindowText));
}

}  // namespace

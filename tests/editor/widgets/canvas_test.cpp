// The drawing pair and the canvas that owns the drawn pixels.
#include "widgets/canvas.h"

#include <gtest/gtest.h>

#include <iterator>

#include "widgets/picture_store.h"

namespace {

// A canvas of the given drawing area, full of varied pixels.
struct Scribbled {
  Canvas canvas;
  // The canvas is cleared first, so every pixel starts at the background. Then 32-pixel tiles are
  // laid in a checkerboard, using (x + y) / 32 odd for Wall_Tile and even for Door: (0,0) gets
  // Door, and (32,0) gets Wall_Tile. On 100x80, the tiles at x=96 and y=64 are clipped.
  explicit Scribbled(QSize size = {100, 80}) {
    canvas.resize(size);
    canvas.clear();
    // Brick and noise-like decoration tiles cover it, so no pixel is plain.
    for (int y = 0; y < size.height(); y += 32)
      for (int x = 0; x < size.width(); x += 32)
        canvas.drawPair(QRect(x, y, 32, 32), picture(((x + y) / 32) % 2 ? "Wall_Tile" : "Door"),
                        picture(((x + y) / 32) % 2 ? "Wall_Tile" : "Door"));
  }
};

// The pixels of `image` inside `rect`, as their own picture.
QImage Region(const QImage& image, const QRect& rect) { return image.copy(rect); }

// With a frame of width 2, the drawing area is 84-4 by 63-4, that is 80x59. Drawing a tile before
// clearing shows that clear overwrites drawn pixels.
TEST(Canvas, DrawingAreaIsTheSizeLessItsFrameAndClearsToItsBackground) {
  struct Case {
    Canvas::Background background;
    QPalette::ColorRole role;
    int frame_width;
  } const cases[] = {{Canvas::Background::Base, QPalette::Base, 0}, {Canvas::Background::Window, QPalette::Window, 2}};
  for (const auto& c : cases) {
    Canvas canvas(nullptr, c.background);
    if (c.frame_width) {
      canvas.setFrameStyle(QFrame::Panel | QFrame::Sunken);
      canvas.setLineWidth(c.frame_width);
    }
    canvas.resize(84, 63);
    EXPECT_EQ(canvas.image().size(), QSize(84 - 2 * c.frame_width, 63 - 2 * c.frame_width));
    EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
    canvas.drawPair(QRect(0, 0, 32, 32), picture("Wall_Tile"), picture("Wall_Tile"));
    canvas.clear();
    const QColor background = canvas.palette().color(c.role);
    EXPECT_EQ(canvas.backgroundColour(), background);
    for (const QPoint p : {QPoint(0, 0), QPoint(5, 5), QPoint(canvas.image().width() - 1, canvas.image().height() - 1)})
      EXPECT_EQ(canvas.image().pixel(p), background.rgb());
  }
}

TEST(Canvas, OpaqueCopyShowsExactlyThePictureWhateverWasThere) {
  Scribbled s;
  const QImage before = s.canvas.image();
  const QRect rect(37, 21, 32, 32);
  // Passing the same picture as both mask and sprite gives an opaque copy, as the batch test also
  // relies on.
  s.canvas.drawPair(rect, picture("Floor_Tile"), picture("Floor_Tile"));
  EXPECT_EQ(Region(s.canvas.image(), rect), picture("Floor_Tile"));
  // Outside the rectangle nothing moved.
  QImage outside = s.canvas.image();
  QImage expected = before;
  // The rectangle is zeroed in both images, so the comparison covers only the pixels outside it.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) outside.setPixel(x, y, 0), expected.setPixel(x, y, 0);
  EXPECT_EQ(outside, expected);
}

TEST(Canvas, MaskedDrawShowsTheShapeOverWhatWasThere) {
  struct Case {
    const char* under;
    const char* mask;
    const char* shape;
  } const cases[] = {
      {"Wall_Tile", "entry_east_arrow_s", "entry_east_arrow"},
      {"Floor_Tile", "entry_north_arrow_s", "entry_north_arrow"},
      {"Door", "Decor_Tile_Mask", "ADecor_Tile"},
  };
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.resize(64, 64);
    const QRect rect(16, 8, 32, 32);
    canvas.drawPair(rect, picture(c.under), picture(c.under));
    canvas.drawPair(rect, picture(c.mask), picture(c.shape));
    const QImage result = Region(canvas.image(), rect);
    const QImage& mask = picture(c.mask);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // A white mask pixel keeps what lay underneath; any other mask pixel is expected to show
        // the shape's pixel exactly.
        const QImage& source = mask.pixel(x, y) == qRgb(255, 255, 255) ? picture(c.under) : picture(c.shape);
        ASSERT_EQ(result.pixel(x, y), source.pixel(x, y)) << c.shape << " at " << x << "," << y;
      }
  }
}

// Drawing a masked pair twice must equal drawing it once. Then, with one mask, a second sprite
// drawn over a first must match that second sprite drawn alone.
TEST(Canvas, TwoMaskedDrawsEqualOneAndTheLaterColourWins) {
  Scribbled once, twice, both;
  const QRect rect(30, 30, 32, 32);
  once.canvas.drawPair(rect, picture("entry_west_arrow_s"), picture("entry_west_arrow"));
  for (int k = 0; k < 2; ++k) twice.canvas.drawPair(rect, picture("entry_west_arrow_s"), picture("entry_west_arrow"));
  EXPECT_EQ(once.canvas.image(), twice.canvas.image());

  Scribbled cyan;
  both.canvas.drawPair(rect, picture("Decor_Tile_Mask"), picture("Decor_Tile"));
  both.canvas.drawPair(rect, picture("Decor_Tile_Mask"), picture("ADecor_Tile"));
  cyan.canvas.drawPair(rect, picture("Decor_Tile_Mask"), picture("ADecor_Tile"));
  EXPECT_EQ(both.canvas.image(), cyan.canvas.image());
}

// Only pixels inside the rectangle, the picture and the image change. With a 100x80 canvas, the
// rectangle at (80,60) keeps 20x20; the one at (-10,-20) keeps only the part inside the image.
TEST(Canvas, OnlyPixelsInsideRectanglePictureAndImageChange) {
  struct Case {
    QRect rect;
    const char* name;
    QRect changed;  // in canvas pixels
  } const cases[] = {
      {{10, 10, 100, 100}, "Floor_Tile", {10, 10, 32, 32}},  // larger than the picture
      {{5, 3, 50, 1}, "HLine", {5, 3, 50, 1}},                // smaller than the picture
      {{80, 60, 32, 32}, "Wall_Tile", {80, 60, 20, 20}},      // over the image's corner
      {{-10, -20, 32, 32}, "Wall_Tile", {-10, -20, 32, 32}},  // before the image's corner
  };
  for (const auto& c : cases) {
    Scribbled s;
    const QImage before = s.canvas.image();
    s.canvas.drawPair(c.rect, picture(c.name), picture(c.name));
    const QImage& after = s.canvas.image();
    ASSERT_EQ(after.size(), before.size());
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const QPoint p(x, y);
        // The picture is read offset by the rectangle's corner. In the last case, canvas pixel
        // (0,0) takes picture pixel (10,20).
        const QRgb expected = c.changed.contains(p) ? picture(c.name).pixel(p - c.rect.topLeft()) : before.pixel(p);
        ASSERT_EQ(after.pixel(p), expected) << c.name << " at " << x << "," << y;
      }
  }
}

// Each pixel becomes (background AND mask) OR sprite, channel by channel,
// through drawPair and through a batch of pairs alike.
TEST(Canvas, PairIsBackgroundAndMaskThenOrSprite) {
  struct Case {
    QRgb mask, sprite, background, result;
  } const cases[] = {
      {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0x00, 0x00), qRgb(0x0C, 0x22, 0x38), qRgb(0x0C, 0x22, 0x38)},
      {qRgb(0x00, 0x00, 0x00), qRgb(0xC8, 0x64, 0x32), qRgb(0x0C, 0x22, 0x38), qRgb(0xC8, 0x64, 0x32)},
      {qRgb(0xF0, 0x0F, 0xAA), qRgb(0x05, 0x30, 0x11), qRgb(0x3C, 0xC3, 0x55), qRgb(0x35, 0x33, 0x11)},
      {qRgb(0x81, 0x7E, 0xFF), qRgb(0x42, 0x81, 0x00), qRgb(0xFF, 0xFF, 0x80), qRgb(0xC3, 0xFF, 0x80)},
      {qRgb(0x0F, 0xF0, 0x33), qRgb(0xF0, 0x0F, 0xCC), qRgb(0xAB, 0xCD, 0xEF), qRgb(0xFB, 0xCF, 0xEF)},
      {qRgb(0x00, 0xFF, 0x00), qRgb(0x00, 0x00, 0x00), qRgb(0x99, 0x99, 0x99), qRgb(0x00, 0x99, 0x00)},
  };
  const int n = int(std::size(cases));
  QImage mask(n, 1, QImage::Format_RGB32);
  QImage sprite(n, 1, QImage::Format_RGB32);
  QImage background(n, 1, QImage::Format_RGB32);
  for (int i = 0; i < n; ++i) {
    mask.setPixel(i, 0, cases[i].mask);
    sprite.setPixel(i, 0, cases[i].sprite);
    background.setPixel(i, 0, cases[i].background);
  }
  for (bool batch : {false, true}) {
    Canvas canvas;
    canvas.resize(n, 1);
    const QRect rect(0, 0, n, 1);
    canvas.drawPair(rect, background, background);  // an opaque copy lays the background down
    if (batch) {
      // The image is read only after the batch object has gone out of scope.
      Canvas::Pairs pairs(canvas);
      pairs.draw(rect, mask, sprite);
    } else {
      canvas.drawPair(rect, mask, sprite);
    }
    // Colours are compared as #rrggbb names, so a failure prints readable values.
    const auto name = [](QRgb pixel) { return QColor(pixel).name().toStdString(); };
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(name(canvas.image().pixel(i, 0)), name(cases[i].result))
          << "case " << i << (batch ? " in a batch" : "");
  }
}

// Hiding and showing the canvas or its window must not lose the drawn image.
TEST(Canvas, KeepsItsPixelsWhileHidden) {
  QWidget window;
  window.resize(200, 200);
  auto* canvas = new Canvas(&window);
  canvas->setGeometry(10, 10, 128, 96);
  canvas->drawPair(QRect(0, 0, 128, 96), picture("sdecor01"), picture("sdecor01"));
  window.show();
  canvas->hide();
  canvas->show();
  window.hide();
  EXPECT_EQ(canvas->image(), picture("sdecor01"));
  // What shows on the screen is the image.
  window.show();
  // The grab is converted to RGB32 so it compares with the canvas's own image format.
  EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), picture("sdecor01"));
}

}  // namespace

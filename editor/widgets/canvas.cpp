/*
 * Owns one Format_RGB32 image sized to the widget's contents rectangle and paints it at that
 * rectangle's corner. fitImage reallocates the image whenever the size changes, keeping the
 * overlapping pixels. It runs lazily from image(), clear(), drawPair and the Pairs batch, so
 * hidden widgets stay current. Every drawing goes through Transfer_Pair, which ANDs one source and
 * then ORs another, row by row on 32-bit pixels. drawPair repaints only its rectangle, while Pairs
 * draws many pairs and repaints once when it is destroyed.
 */
#include "widgets/canvas.h"

#include <QPainter>
#include <algorithm>

#include "widgets/picture_store.h"

Canvas::Canvas(QWidget* parent, Background background)
    : QFrame(parent), background_(background) {
  // Qt skips erasing before paintEvent, which covers the contents with the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitImage();
}

QColor Canvas::backgroundColour() const {
  // Background::Base maps to the palette's Base role; every other value maps to Window.
  return palette().color(background_ == Background::Base ? QPalette::Base : QPalette::Window);
}

const QImage& Canvas::image() const {
  // Refitting here keeps the size in step with contentsRect even when no resize event has arrived.
  fitImage();
  return image_;
}

void Canvas::clear() {
  fitImage();
  image_.fill(backgroundColour());
  update();
}

namespace {

enum class Raster_Op { And, Or };

// One block transfer onto `target`: the source's part from its corner (0, 0),
// as large as the rectangle and the source allow, placed at the rectangle's
// corner and clipped to the target; each pixel becomes target AND or OR source.
void Transfer(QImage& target, const QRect& rect, const QImage& source, Raster_Op op) {
  if (source.isNull()) return;
  const QImage* from = &source;
  QImage converted;
  // Other formats are converted so that each source pixel is one 32-bit word, like the target's.
  if (source.format() != QImage::Format_RGB32) {
    converted = source.convertToFormat(QImage::Format_RGB32);
    from = &converted;
  }
  // Example: rect (10,10,100,100) with an 80×59 source gives part (10,10,80,59). On a 64×64 target
  // that clips to (10,10,54,54) with dx = dy = 0. A rect starting at x = -5 gives dx = 5, so
  // source column 5 lands on target column 0.
  const QRect part(rect.topLeft(),
                   QSize(std::min(rect.width(), from->width()), std::min(rect.height(), from->height())));
  const QRect clipped = part.intersected(target.rect());
  if (clipped.isEmpty()) return;
  const int dx = clipped.left() - part.left();
  const int dy = clipped.top() - part.top();
  const int width = clipped.width();
  uchar* const target_bits = target.bits();
  const qsizetype target_line = target.bytesPerLine();
  const uchar* const source_bits = from->constBits();
  const qsizetype source_line = from->bytesPerLine();
  for (int row = 0; row < clipped.height(); ++row) {
    auto* d = reinterpret_cast<quint32*>(target_bits + (clipped.top() + row) * target_line) + clipped.left();
    const auto* s = reinterpret_cast<const quint32*>(source_bits + (dy + row) * source_line) + dx;
    if (op == Raster_Op::And)
      for (int i = 0; i < width; ++i) d[i] &= s[i];
    else
      for (int i = 0; i < width; ++i) d[i] |= s[i];
  }
}

// The pair: an AND transfer, then an OR transfer onto the same rectangle.
void Transfer_Pair(QImage& target, const QRect& rect, const QImage& andSource, const QImage& orSource) {
  // The AND pass first clears what the mask zeroes, then the OR pass sets the picture's bits.
  Transfer(target, rect, andSource, Raster_Op::And);
  Transfer(target, rect, orSource, Raster_Op::Or);
}

}  // namespace

void Canvas::drawPair(const QRect& rect, const QImage& andSource, const QImage& orSource) {
  fitImage();
  // An empty contents area leaves a null image, so nothing is drawn.
  if (rect.isEmpty() || image_.isNull()) return;
  Transfer_Pair(image_, rect, andSource, orSource);
  // Image coordinates start at contentsRect's corner, so the repainted area is shifted into widget
  // coordinates.
  update(rect.translated(contentsRect().topLeft()));
}

// The image is fitted once, when the batch starts; draw and fill do not refit it.
Canvas::Pairs::Pairs(Canvas& canvas) : canvas_(canvas) { canvas_.fitImage(); }

// One repaint of the whole widget covers everything the batch changed.
Canvas::Pairs::~Pairs() { canvas_.update(); }

void Canvas::Pairs::draw(const QRect& rect, const QImage& andSource, const QImage& orSource) {
  if (rect.isEmpty() || canvas_.image_.isNull()) return;
  Transfer_Pair(canvas_.image_, rect, andSource, orSource);
}

void Canvas::Pairs::fill(const QRect& rect, QColor colour) {
  QImage& image = canvas_.image_;
  // A rectangle outside the image clips to empty, and the loop then runs no rows.
  const QRect clipped = rect.intersected(image.rect());
  // rgb() gives an opaque ARGB word, and RGB32 ignores its alpha byte.
  const quint32 pixel = colour.rgb();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* d = reinterpret_cast<quint32*>(image.scanLine(y));
    std::fill(d + clipped.left(), d + clipped.left() + clipped.width(), pixel);
  }
}

void Canvas::drawPair(const QRect& rect, const QString& andName, const QString& orName) {
  const PictureStore& store = PictureStore::instance();
  drawPair(rect, store.picture(andName), store.picture(orName));
}

void Canvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // image() refits before drawing, so a size change since the last fit is painted at the new size.
  painter.drawImage(contentsRect().topLeft(), image());
}

// The image follows the drawing area's size, keeping the pixels that still fit.
void Canvas::fitImage() const {
  // expandedTo keeps the size from going negative when the frame is wider than the widget.
  const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
  if (image_.size() == size && !image_.isNull()) return;
  QImage fitted(size, QImage::Format_RGB32);
  // A zero-size area, or a failed allocation, leaves a null image, which drawPair, Pairs::draw and
  // clear's fill all pass over.
  if (fitted.isNull()) {
    image_ = QImage();
    return;
  }
  fitted.fill(backgroundColour());
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    // Source mode copies the old pixels unblended, so the top-left part that still fits survives.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(fitted);
}

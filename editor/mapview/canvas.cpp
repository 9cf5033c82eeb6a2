/*
 * Keeps an off-screen RGB32 image the size of the frame's contents rectangle, which drawing goes
 * into and paintEvent copies to the screen. drawPair draws a picture as a mask pair, ANDing the
 * first image and then ORing the second. Pairs opens one painter on the image for many draws and
 * fills, and repaints the whole widget when it is destroyed. fitImage resizes the image lazily
 * before each use.
 */
#include "mapview/canvas.h"

#include <QPainter>
#include <algorithm>

#include "mapview/picture_store.h"

Canvas::Canvas(QWidget* parent, Background background)
    : QFrame(parent), background_(background) {
  // paintEvent covers the contents with the image, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitImage();
}

QColor Canvas::backgroundColour() const {
  return palette().color(background_ == Background::Base ? QPalette::Base : QPalette::Window);
}

const QImage& Canvas::image() const {
  fitImage();
  return image_;
}

void Canvas::clear() {
  fitImage();
  image_.fill(backgroundColour());
  update();
}

namespace {

// One AND and one OR transfer, each from its source's corner, clipped to the
// rectangle and the source.
void Transfer_Pair(QPainter& painter, const QRect& rect, const QImage& andSource, const QImage& orSource) {
  const auto transfer = [&](const QImage& source, QPainter::CompositionMode mode) {
    // Clips to both sizes, e.g. a 32x32 rect with a 16x40 source transfers a 16x32 part.
    const QRect part(0, 0, std::min(rect.width(), source.width()), std::min(rect.height(), source.height()));
    if (part.isEmpty()) return;
    painter.setCompositionMode(mode);
    painter.drawImage(rect.topLeft(), source, part);
  };
  transfer(andSource, QPainter::RasterOp_SourceAndDestination);
  transfer(orSource, QPainter::RasterOp_SourceOrDestination);
}

}  // namespace

void Canvas::drawPair(const QRect& rect, const QImage& andSource, const QImage& orSource) {
  fitImage();
  if (rect.isEmpty() || image_.isNull()) return;
  QPainter painter(&image_);
  Transfer_Pair(painter, rect, andSource, orSource);
  painter.end();
  // The image starts at the contents rectangle's corner, so the widget area to repaint is shifted
  // by that offset.
  update(rect.translated(contentsRect().topLeft()));
}

Canvas::Pairs::Pairs(Canvas& canvas) : canvas_(canvas) {
  canvas_.fitImage();
  // With a null image the painter stays inactive and draw and fill do nothing.
  if (!canvas_.image_.isNull()) painter_.begin(&canvas_.image_);
}

Canvas::Pairs::~Pairs() {
  if (painter_.isActive()) painter_.end();
  canvas_.update();
}

void Canvas::Pairs::draw(const QRect& rect, const QImage& andSource, const QImage& orSource) {
  if (rect.isEmpty() || !painter_.isActive()) return;
  Transfer_Pair(painter_, rect, andSource, orSource);
}

void Canvas::Pairs::fill(const QRect& rect, QColor colour) {
  if (!painter_.isActive()) return;
  // Replaces pixels outright, not through the raster op the last transfer left set.
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(rect, colour);
}

void Canvas::drawPair(const QRect& rect, const QString& andName, const QString& orName) {
  const PictureStore& store = PictureStore::instance();
  drawPair(rect, store.picture(andName), store.picture(orName));
}

void Canvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image());
}

// The image follows the drawing area's size, keeping the pixels that still fit.
void Canvas::fitImage() const {
  // Clamps a negative contents size to zero.
  const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
  if (image_.size() == size && !image_.isNull()) return;
  QImage fitted(size, QImage::Format_RGB32);
  // A zero size gives a null image, which drawing then skips.
  if (fitted.isNull()) {
    image_ = QImage();
    return;
  }
  fitted.fill(backgroundColour());
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(fitted);
}

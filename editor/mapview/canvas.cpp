#include "mapview/canvas.h"

#include <QPainter>
#include <algorithm>

#include "mapview/picture_store.h"

Canvas::Canvas(QWidget* parent, Background background)
    : QFrame(parent), background_(background) {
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

void Canvas::drawPair(const QRect& rect, const QImage& andSource, const QImage& orSource) {
  fitImage();
  if (rect.isEmpty() || image_.isNull()) return;
  QPainter painter(&image_);
  const auto transfer = [&](const QImage& source, QPainter::CompositionMode mode) {
    const QRect part(0, 0, std::min(rect.width(), source.width()), std::min(rect.height(), source.height()));
    if (part.isEmpty()) return;
    painter.setCompositionMode(mode);
    painter.drawImage(rect.topLeft(), source, part);
  };
  transfer(andSource, QPainter::RasterOp_SourceAndDestination);
  transfer(orSource, QPainter::RasterOp_SourceOrDestination);
  painter.end();
  update(rect.translated(contentsRect().topLeft()));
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
  const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
  if (image_.size() == size && !image_.isNull()) return;
  QImage fitted(size, QImage::Format_RGB32);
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

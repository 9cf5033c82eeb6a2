/*
 * Builds sans-serif fonts by pixel size: editorFont converts points at 96 dpi, for example 9.75 ×
 * 96 / 72 = 13 px, and narrowFont takes pixels directly.
 */
#include "widgets/editor_font.h"

#include <QtGlobal>
#include <algorithm>

QFont editorFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(bold);
  return font;
}

QFont narrowFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(pixels, 9));
  font.setBold(bold);
  return font;
}

// A heading inside an editor window: two transparent labels with one caption,
// a coloured one behind and a copy shifted right and down in front of it.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QWidget;

struct HeadingLabel {
  QString name;    // the object name (tests find the label by it)
  QRectF twips;    // left, top, width, height in twips
  QColor colour;   // an invalid colour keeps the default text colour
};

struct HeadingPair {
  QLabel* back;    // the coloured label, created first
  QLabel* front;   // the copy, created second so it paints over the back one
};

// Window constructors, once per heading: creates both labels on `parent`, the
// coloured one first, so the copy shows its letters with a coloured edge.
HeadingPair makeHeadingPair(QWidget* parent, const QString& caption, const QFont& font,
                             const HeadingLabel& back, const HeadingLabel& front,
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

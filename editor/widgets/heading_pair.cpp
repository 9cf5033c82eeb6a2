/*
 * Builds a two-label heading on one parent. makeLabel gives each label its object name, font,
 * alignment, optional text colour and twips place. makeHeadingPair calls it with the same caption
 * for the back spec and then the front spec.
 */
#include "widgets/heading_pair.h"

#include <QLabel>
#include <QPalette>

#include "widgets/twips.h"

namespace {

QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, const HeadingLabel& spec,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(spec.name);
  label->setFont(font);
  label->setAlignment(alignment);
  // With no filled background, the front label's empty area lets the back label's letters show
  // through.
  label->setAutoFillBackground(false);
  if (spec.colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, spec.colour);
    label->setPalette(palette);
  }
  placeTw(label, spec.twips.x(), spec.twips.y(), spec.twips.width(), spec.twips.height());
  return label;
}

}  // namespace

HeadingPair makeHeadingPair(QWidget* parent, const QString& caption, const QFont& font,
                             const HeadingLabel& back, const HeadingLabel& front, Qt::Alignment alignment) {
  HeadingPair pair{};
  pair.back = makeLabel(parent, caption, font, back, alignment);
  pair.front = makeLabel(parent, caption, font, front, alignment);
  return pair;
}

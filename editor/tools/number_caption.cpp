/*
 * Shows value as two zero-padded digits, so 7 becomes "07", but only within 1..limit.
 */
#include "tools/number_caption.h"

#include <QLabel>

void Set_Two_Digit_Caption(QLabel* label, int value, int limit) {
  if (value < 1 || value > limit) return;
  label->setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
}

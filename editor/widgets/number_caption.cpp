/*
 * Puts Two_Digits text on a label only after the Has_Two_Digits range check.
 */
#include "widgets/number_caption.h"

#include <QLabel>

#include "widgets/model_codes.h"

void Set_Two_Digit_Caption(QLabel* label, int value, int limit) {
  if (Has_Two_Digits(value, limit)) label->setText(Two_Digits(value));
}

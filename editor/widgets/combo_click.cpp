#include "widgets/combo_click.h"

#include <QComboBox>
#include <QTimer>
#include <memory>

void Connect_Click(QComboBox* list, std::function<void()> click) {
  // The author's choice of another entry sends currentIndexChanged and then,
  // in the same call, activated: the flag keeps that from being two Clicks.
  // It drops at the next pass of the event loop, so a later choice of the
  // same entry is a Click of its own.
  auto just_changed = std::make_shared<bool>(false);
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [=](int index) {
    if (index < 0) return;
    *just_changed = true;
    QTimer::singleShot(0, list, [just_changed] { *just_changed = false; });
    click();
  });
  QObject::connect(list, &QComboBox::activated, list, [=](int index) {
    if (*just_changed) {
      *just_changed = false;
      return;
    }
    if (index >= 0) click();
  });
}

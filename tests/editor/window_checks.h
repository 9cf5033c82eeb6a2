// What the window tests read off a started editor: which previews show, and
// the pictures of list entries, in one pixel format for comparing.
#pragma once

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "main_form.h"

// The previews (0..5) that are not hidden, in order.
inline std::vector<int> Shown_Previews(Main_Form& f) {
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i)
    if (!f.Preview(i)->isHidden()) shown.push_back(i);
  return shown;
}

inline QImage Picture_Of(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

// The picture entry `index` of an image list shows.
inline QImage Entry_Picture(const QComboBox* list, int index) {
  return Picture_Of(list->itemIcon(index).pixmap(list->iconSize()));
}

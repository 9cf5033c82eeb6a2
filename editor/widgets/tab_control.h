// A tab control whose pages count their controls' places from the control's
// outer corner, tab strip included: one container per tab covers the whole
// control, and the tab bar is raised over them.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "widgets/form_controls.h"

class QTabBar;

class Tab_Control : public QWidget {
  Q_OBJECT
 public:
  // The palettes' constructors: one tab per caption, tab 0 current, placed at
  // `place` (twips). The pages take their size at once, even while hidden.
  Tab_Control(const char* name, const QStringList& captions, Twips place, QWidget* parent);

  QTabBar* bar() const { return bar_; }
  // The container of tab i (0-based): the parent of that tab's controls.
  QWidget* page(int i) const { return pages_[static_cast<std::size_t>(i)]; }
  int count() const { return static_cast<int>(pages_.size()); }
  int currentIndex() const;
  // Selecting the current tab again emits nothing, as a runtime tab control.
  void setCurrentIndex(int i);
  // The level selector's palette fill: a disabled tab can no longer be chosen,
  // but the open tab stays open (greyed) until another tab is chosen.
  void setTabEnabled(int i, bool on);
  bool isTabEnabled(int i) const;

 signals:
  // Click: the tab chosen, by the author or by code.
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void showPage(int index);
  void fitPages();
  void applyEnabled();
  QTabBar* bar_;
  std::vector<QWidget*> pages_;
  std::vector<bool> enabled_;
};

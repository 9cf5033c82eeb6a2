#include "widgets/tab_control.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {
// Height of the tab strip: the runtime's strip, so controls at 22 pixels clear it.
constexpr int kStripHeight = 21;
}  // namespace

Tab_Control::Tab_Control(const char* name, const QStringList& captions, Twips place, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < captions.size(); ++i) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Tab%1").arg(i));
    pages_.push_back(page);
  }
  enabled_.assign(pages_.size(), true);
  bar_ = new QTabBar(this);
  bar_->setObjectName(QStringLiteral("TabBar"));
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  bar_->setUsesScrollButtons(false);
  for (const QString& c : captions) bar_->addTab(c);
  bar_->setFixedHeight(kStripHeight);
  bar_->raise();
  Place(this, place);
  fitPages();
  showPage(0);
  connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
    if (i < 0) return;
    applyEnabled();
    showPage(i);
    emit currentChanged(i);
  });
}

int Tab_Control::currentIndex() const { return bar_->currentIndex(); }

void Tab_Control::setCurrentIndex(int i) { bar_->setCurrentIndex(i); }

void Tab_Control::setTabEnabled(int i, bool on) {
  if (i < 0 || i >= count()) return;
  enabled_[static_cast<std::size_t>(i)] = on;
  applyEnabled();
}

bool Tab_Control::isTabEnabled(int i) const {
  return i >= 0 && i < count() && enabled_[static_cast<std::size_t>(i)];
}

// QTabBar leaves a tab that it disables for another one, so the open tab is
// only greyed; it is disabled for real once another tab is open.
void Tab_Control::applyEnabled() {
  const int current = bar_->currentIndex();
  for (int i = 0; i < count(); ++i) {
    const bool on = enabled_[static_cast<std::size_t>(i)];
    bar_->setTabEnabled(i, on || i == current);
    bar_->setTabTextColor(i, on ? QColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
  }
}

void Tab_Control::showPage(int index) {
  for (int i = 0; i < count(); ++i) pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
  bar_->raise();
}

void Tab_Control::resizeEvent(QResizeEvent*) { fitPages(); }

// A hidden widget gets its resize event only when shown, so the constructor
// sizes the pages itself.
void Tab_Control::fitPages() {
  for (QWidget* p : pages_) p->setGeometry(rect());
  bar_->setGeometry(0, 0, width(), kStripHeight);
}

void Tab_Control::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = QRect(0, kStripHeight - 1, width(), height() - kStripHeight + 1);
  frame.shape = QTabBar::RoundedNorth;
  frame.tabBarSize = bar_->sizeHint();
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

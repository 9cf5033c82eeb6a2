// Every text a window shows must show whole: measured with each control's own
// font and the style's room for its text, on every window at its designed
// place and size, with values in the labels that the tick fills.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <functional>
#include <vector>

#include "mapview/busy_level.h"
#include "mapview/map_view_fixture.h"

namespace map_test {
namespace {

// Where drawText(room, flags, text) puts the ink of one line of text.
QRect Ink(const QFontMetrics& fm, const QRect& room, Qt::Alignment align, const QString& text) {
  const int w = fm.horizontalAdvance(text);
  const int h = fm.height();
  int x = room.left();
  if (align & Qt::AlignHCenter) x += (room.width() - w) / 2;
  if (align & Qt::AlignRight) x = room.right() + 1 - w;
  int y = room.top();
  if (align & Qt::AlignVCenter) y += (room.height() - h) / 2;
  if (align & Qt::AlignBottom) y = room.bottom() + 1 - h;
  return fm.tightBoundingRect(text).translated(x, y + fm.ascent());
}

// A button's caption as drawn: "&&" is a literal ampersand, a single one marks
// the shortcut and is not drawn.
QString Drawn(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The door settings' check boxes have room to grow in their frame, so they
// may not shrink as far as the other controls.
int Smallest_Font(const QString& control) {
  static const struct {
    const char* name;
    int pixels;
  } kFloors[] = {{"Door_without_button", 10}, {"Locked_door", 10}};
  for (const auto& f : kFloors)
    if (control == QLatin1String(f.name)) return f.pixels;
  return 9;
}

struct Cut_Texts {
  QStringList cuts;

  // One text: its ink, placed in `room` by `align`, must lie inside `clip`.
  void Check(const QWidget* w, const QFontMetrics& fm, const QRect& room, const QRect& clip,
             Qt::Alignment align, const QString& text) {
    if (text.isEmpty()) return;
    const QRect ink = Ink(fm, room, align, text);
    if (clip.contains(ink)) return;
    cuts << QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 outside %7,%8 %9x%10 (%11 px)")
                .arg(w->objectName(), text)
                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                .arg(clip.x()).arg(clip.y()).arg(clip.width()).arg(clip.height())
                .arg(fm.height());
  }

  void Label(const QLabel* l) {
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return;
    const QFontMetrics fm(l->font());
    const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // A framed label without an indent of its own keeps half an "x" off the
    // sides its text is aligned to.
    QRect room = cr;
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    const Qt::Alignment align = l->alignment();
    if (indent > 0) {
      if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
      if (align & Qt::AlignRight) room.setRight(room.right() - indent);
      if (align & Qt::AlignTop) room.setTop(room.top() + indent);
      if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    if (l->wordWrap()) {
      const QRect block = fm.boundingRect(room, int(align) | Qt::TextWordWrap, l->text());
      if (!cr.contains(block))
        cuts << QStringLiteral("%1 \"%2\": lines %3,%4 %5x%6 outside %7,%8 %9x%10")
                    .arg(l->objectName(), l->text())
                    .arg(block.x()).arg(block.y()).arg(block.width()).arg(block.height())
                    .arg(cr.x()).arg(cr.y()).arg(cr.width()).arg(cr.height());
      return;
    }
    Check(l, fm, room, cr, align, l->text());
  }

  void Button(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    Qt::Alignment align = Qt::AlignCenter;
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
      if (p->autoDefault() || p->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    } else {
      element = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
      align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QRect room = b->style()->subElementRect(element, &opt, b);
    // The parent clips the button too: a frame's border and what lies past it.
    const QWidget* parent = b->parentWidget();
    const QRect shown = parent->contentsRect().translated(-b->pos()).intersected(room);
    Check(b, QFontMetrics(b->font()), room, shown, align, Drawn(b->text()));
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) Indicator(b, opt);
  }

  // A check box's square or an option's circle: the style places it centred
  // on the control's height, so a short box cuts it at top and bottom.
  void Indicator(const QAbstractButton* b, const QStyleOptionButton& opt) {
    const QStyle::SubElement element = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator
                                                                           : QStyle::SE_CheckBoxIndicator;
    const QRect mark = b->style()->subElementRect(element, &opt, b);
    if (b->rect().contains(mark)) return;
    cuts << QStringLiteral("%1: indicator %2,%3 %4x%5 outside %6x%7")
                .arg(b->objectName())
                .arg(mark.x()).arg(mark.y()).arg(mark.width()).arg(mark.height())
                .arg(b->width()).arg(b->height());
  }

  void Text_Box(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    opt.state |= QStyle::State_Sunken;
    const QMargins m = e->textMargins();
    const QRect clip = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e) - m;
    // The line edit's own margins inside its contents: 2 pixels across, 1 down.
    const QRect room = clip.adjusted(2, 1, -2, -1);
    Check(e, QFontMetrics(e->font()), room, clip, Qt::AlignLeft | Qt::AlignVCenter, e->text());
  }

  void Combo(const QComboBox* c) {
    const QFontMetrics fm(c->font());
    QStringList shown;
    QList<QIcon> icons;
    for (int i = 0; i < c->count(); ++i) {
      shown << c->itemText(i);
      icons << c->itemIcon(i);
    }
    if (c->currentIndex() < 0 && !c->placeholderText().isEmpty()) {
      shown << c->placeholderText();
      icons << QIcon();
    }
    for (int i = 0; i < shown.size(); ++i) {
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = false;
      opt.frame = true;
      opt.currentText = shown[i];
      opt.currentIcon = icons[i];
      opt.iconSize = c->iconSize();
      const QRect clip = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
      QRect room = clip.adjusted(1, 0, -1, 0);
      if (!icons[i].isNull()) room.translate(c->iconSize().width() + 4, 0);
      Check(c, fm, room, clip, Qt::AlignLeft | Qt::AlignVCenter, shown[i]);
    }
  }

  void List(const QListWidget* l) {
    const QFontMetrics fm(l->font());
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const QRect view = l->viewport()->rect();
    for (int i = 0; i < l->count(); ++i) {
      const QRect item = l->visualItemRect(l->item(i));
      const QRect room(view.left() + margin, item.top(), view.width() - 2 * margin, item.height());
      Check(l, fm, room, view, Qt::AlignLeft | Qt::AlignVCenter, l->item(i)->text());
    }
  }

  void Tabs(const QTabBar* bar) {
    const QFontMetrics fm(bar->font());
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
    for (int i = 0; i < bar->count(); ++i) {
      const QRect tab = bar->tabRect(i).intersected(bar->rect());
      Check(bar, fm, tab.adjusted(space, 0, -space, 0), tab, Qt::AlignCenter, bar->tabText(i));
    }
  }

  // Every control under `root` that is not hidden on its own account; none
  // may set its text below 9 pixels to fit, nor below its own floor.
  void Window(const QWidget* root) {
    for (const QWidget* w : root->findChildren<QWidget*>()) {
      if (w->isHidden() && !w->parentWidget()->inherits("Tab_Control")) continue;
      const int pixels = QFontInfo(w->font()).pixelSize();
      if (pixels < Smallest_Font(w->objectName()))
        cuts << QStringLiteral("%1: a %2 px font").arg(w->objectName()).arg(pixels);
      if (const auto* l = qobject_cast<const QLabel*>(w)) Label(l);
      else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Button(b);
      else if (const auto* e = qobject_cast<const QLineEdit*>(w)) Text_Box(e);
      else if (const auto* c = qobject_cast<const QComboBox*>(w)) Combo(c);
      else if (const auto* lw = qobject_cast<const QListWidget*>(w)) List(lw);
      else if (const auto* t = qobject_cast<const QTabBar*>(w)) Tabs(t);
    }
  }
};

class Text_Fit : public Map_View {
 protected:
  // The editor as an author sees it on a busy level, the hover cell holding
  // one object of each kind, so every preview label has a value.
  void SetUp() override {
    Map_View::SetUp();
    busy_level::Fill(1);
    form().show();
    Hover(busy_level::Hover_X, busy_level::Hover_Y);
    tick();
  }
};

struct Window_Case {
  const char* name;
  std::function<QWidget*(Main_Form&)> show;
};

// Shows one window (or tab) the way the author reaches it; returns its root.
const Window_Case kWindows[] = {
    {"walls tab", [](Main_Form& f) { f.tools1->SSTab1->setCurrentIndex(0); return f.tools1->SSTab1->page(0); }},
    {"doors tab", [](Main_Form& f) { f.tools1->SSTab1->setCurrentIndex(1); return f.tools1->SSTab1->page(1); }},
    {"stairs tab", [](Main_Form& f) { f.tools1->SSTab1->setCurrentIndex(2); return f.tools1->SSTab1->page(2); }},
    {"alcoves tab", [](Main_Form& f) { f.tools1->SSTab1->setCurrentIndex(3); return f.tools1->SSTab1->page(3); }},
    {"walls palette's tab strip", [](Main_Form& f) -> QWidget* { return f.tools1->SSTab1->bar(); }},
    {"static decors tab", [](Main_Form& f) { f.tools2->SSTab1->setCurrentIndex(0); return f.tools2->SSTab1->page(0); }},
    {"animated decors tab", [](Main_Form& f) { f.tools2->SSTab1->setCurrentIndex(1); return f.tools2->SSTab1->page(1); }},
    {"floor palette's tab strip", [](Main_Form& f) -> QWidget* { return f.tools2->SSTab1->bar(); }},
    {"properties", [](Main_Form& f) -> QWidget* { f.properties__Click(); return f.adv_properties; }},
    {"save", [](Main_Form& f) -> QWidget* { f.save__Click(); return f.save_adv; }},
    {"about", [](Main_Form& f) -> QWidget* { return f.about_form; }},
    {"bottom panel", [](Main_Form& f) -> QWidget* { return f.Picture1; }},
    {"walls preview", [](Main_Form& f) { return f.Preview(0); }},
    {"doors preview", [](Main_Form& f) { return f.Preview(1); }},
    {"stairs preview", [](Main_Form& f) { return f.Preview(2); }},
    {"alcoves preview", [](Main_Form& f) { return f.Preview(3); }},
    {"static decors preview", [](Main_Form& f) { return f.Preview(4); }},
    {"animated decors preview", [](Main_Form& f) { return f.Preview(5); }},
};

TEST_F(Text_Fit, EveryWindowShowsItsTextsWhole) {
  for (const Window_Case& c : kWindows) {
    Cut_Texts cut;
    QWidget* root = c.show(form());
    // The panel's focus box lies under the ">" button by design; it shows nothing.
    cut.Window(root);
    cut.cuts.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("null_text ")); });
    EXPECT_TRUE(cut.cuts.isEmpty()) << c.name << ":\n  " << cut.cuts.join(QStringLiteral("\n  ")).toStdString();
  }
}

// The names under the palettes' lists follow the author's pick, so every
// entry's name must fit: the walls, doors and stairs and the five item slots.
TEST_F(Text_Fit, EveryChosenNameShowsWhole) {
  Tools1& t = *form().tools1;
  struct Pick {
    int tab;
    QComboBox* list;
    QLabel* name;
    std::function<void()> click;
  };
  std::vector<Pick> picks = {
      {0, t.ImageCombo1, t.selected_wall_label, [&t] { t.ImageCombo1_Click(); }},
      {1, t.ImageCombo2, t.selected_door_label, [&t] { t.ImageCombo2_Click(); }},
      {2, t.ImageCombo3, t.selected_stair_label, [&t] { t.ImageCombo3_Click(); }},
  };
  for (int k = 1; k <= 5; ++k)
    picks.push_back({3, t.Item_Lists[k - 1], t.Item_Labels[k - 1], [&t, k] { t.Item_List_Click(k); }});
  Cut_Texts cut;
  for (const Pick& p : picks) {
    t.SSTab1->setCurrentIndex(p.tab);
    for (int i = 0; i < p.list->count(); ++i) {
      p.list->setCurrentIndex(i);
      p.click();
      cut.Label(p.name);
    }
  }
  cut.Tabs(t.SSTab2->bar());
  EXPECT_TRUE(cut.cuts.isEmpty()) << cut.cuts.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace map_test

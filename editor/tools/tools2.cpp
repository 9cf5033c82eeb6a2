/*
 * Builds the floor palette as a hidden, framed panel with two tabs, "Static Decors" and "Animated
 * Decors". Each tab holds a heading, a decoration list, a picture box and a display label, all
 * placed in twips. Attach must run once the Main_Form exists. It connects the tab control and the
 * static list. After that, a tab change switches the frame's preview while the floor layer is
 * shown, and a choice in the static list copies its text to that tab's label.
 */
#include "tools/tools2.h"

#include <QLabel>

#include "main_form.h"

#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/kept_selection_list.h"
#include "widgets/tab_control.h"

namespace {

// Both tabs' headings are built here with the same text: bold red 9.75-point text, centred across
// the box.
QLabel* List_Heading(QWidget* parent, const char* name, Twips r) {
  return Add_Label(parent, name, QStringLiteral("Static Decors List"), r,
                   {QColor(255, 0, 0), 9.75, Qt::AlignHCenter});
}

// Named and placed as Add_List does, but as a Kept_Selection_List.
Kept_Selection_List* Decor_List(QWidget* parent, const char* name, Twips r) {
  auto* l = new Kept_Selection_List(parent);
  l->setObjectName(QString::fromLatin1(name));
  Place(l, r);
  return l;
}

}  // namespace

Tools2::Tools2(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Tools2"));
  Make_Dialog_Border(this);
  hide();

  SSTab1 = new Tab_Control("SSTab1", {QStringLiteral("Static Decors"), QStringLiteral("Animated Decors")},
                           {30, 30, 9255, 2175}, this);

  // Each tab's controls are children of its own page, so their twips count from that page's
  // corner.
  QWidget* t = SSTab1->page(0);
  Label1 = List_Heading(t, "Label1", {2730, 360, 1875, 225});
  Static_Decor_List = Decor_List(t, "Static_Decor_List", {2190, 630, 3045, 1035});
  Picture1 = Add_Picture(t, "Picture1", {120, 540, 1980, 1500});
  selected_static_decor_label = Add_Display_Label(t, "selected_static_decor_label",
                                                  QStringLiteral("Label3"), {2190, 1770, 3075, 255});

  t = SSTab1->page(1);
  Label2 = List_Heading(t, "Label2", {2730, 360, 1875, 225});
  Animated_Decor_List = Decor_List(t, "Animated_Decor_List", {2190, 630, 3045, 1035});
  Picture2 = Add_Picture(t, "Picture2", {120, 540, 1980, 1500});
  selected_animated_decor_label = Add_Display_Label(
      t, "selected_animated_decor_label", QStringLiteral("Label3"), {2190, 1770, 3075, 255});
}

void Tools2::Attach(Main_Form* frame) {
  Frame = frame;
  connect(SSTab1, &Tab_Control::currentChanged, this, &Tools2::SSTab1_Click);
  connect(Static_Decor_List, &QListWidget::currentRowChanged, this, &Tools2::Static_Decor_List_Click);
}

void Tools2::SSTab1_Click() {
  // Without an attached frame, or while another layer's caption is shown, a tab change leaves the
  // previews alone.
  if (!Frame || Frame->Selected_Layer_Label->text() != QLatin1String("FLOOR")) return;
  // Tab 0 chooses preview 4 and tab 1 chooses preview 5; any other index chooses nothing.
  if (SSTab1->currentIndex() == 0) Frame->Choose_Preview(4);
  if (SSTab1->currentIndex() == 1) Frame->Choose_Preview(5);
}

void Tools2::Static_Decor_List_Click() {
  // The focus stays where it is.
  const QListWidgetItem* entry = Static_Decor_List->item(Static_Decor_List->currentRow());
  if (entry) selected_static_decor_label->setText(entry->text());
}

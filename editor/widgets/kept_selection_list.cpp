#include "widgets/kept_selection_list.h"

Kept_Selection_List::Kept_Selection_List(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Anything that still empties the selection (a click on the empty area
  // below the entries, a model reset) selects the current entry again.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (count() == 0 || !selectedItems().isEmpty()) return;
    int row = currentRow() >= 0 ? currentRow() : 0;
    item(row)->setSelected(true);
  });
}

QItemSelectionModel::SelectionFlags Kept_Selection_List::selectionCommand(
    const QModelIndex& index, const QEvent* event) const {
  QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
  if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
  }
  return flags;
}

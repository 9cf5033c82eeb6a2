// A list box that, once it holds a selected entry, never loses its selection:
// neither Ctrl+click nor Ctrl+Space on the selected entry clears it. A
// decoration placed with no entry selected would get the empty code "00".
#pragma once

#include <QListWidget>

class Kept_Selection_List : public QListWidget {
  Q_OBJECT
 public:
  // The floor palette's constructor, for its two decoration lists.
  explicit Kept_Selection_List(QWidget* parent);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

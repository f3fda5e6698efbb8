#pragma once

#include <QTableView>

namespace vobrant {

/// The table view of every screen: read-only, one whole row selected, rows as high as the type needs, and Tab leaves
/// it. The current row stays highlighted, and a press moves no row.
class Grid : public QTableView {
  Q_OBJECT

public:
  explicit Grid(const QString& name);

protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

private:
  void fitRows();
};

}  // namespace vobrant

#pragma once

#include <QTableView>

namespace vobrant {

/// The table view of every screen: read-only, one whole row selected, rows as high as the type needs, and Tab leaves
/// it.
class Grid : public QTableView {
  Q_OBJECT

public:
  explicit Grid(const QString& name);

protected:
  void changeEvent(QEvent* event) override;

private:
  void fitRows();
};

}  // namespace vobrant

#pragma once

#include "cards/table.h"
#include "cards/view/binder.h"

#include <QFrame>

class QGridLayout;

namespace vobrant::cards {

/// A table on a panel. Its rows share the height evenly, and every other one is shaded.
class TableView : public QFrame {
  Q_OBJECT

public:
  TableView(const Table& table, Binder& binder);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void addRow(const Cells& cells, bool isHeading, Binder& binder);
  QWidget* makeCell(const Cell& cell, bool opensColumn, Binder& binder) const;

  bool m_isDark;
  QGridLayout* m_grid;
  int m_rowCount = 0;
  std::vector<int> m_shadedRows;
};

/// The figures of a strip under their labels, without title or frame.
QLayout* makeFacts(const Facts& facts, Binder& binder, int gap = theme::margin);

QWidget* makeStrip(const Strip& strip, Binder& binder);
QWidget* makeButton(const Button& button, Binder& binder, theme::Role role);

}  // namespace vobrant::cards

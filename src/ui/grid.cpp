#include "ui/grid.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopeGuard>

namespace vobrant {

Grid::Grid(const QString& name) {
  setObjectName(name);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  setTabKeyNavigation(false);
  setWordWrap(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  fitRows();
}

void Grid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fitRows();
}

// The item view would bring a pressed row that the grid's edge cuts into sight once the time for a double click has
// passed, under a pointer that has not moved: the next press at the same point would act on another row.
void Grid::mousePressEvent(QMouseEvent* event) {
  const bool scrolls = hasAutoScroll();
  setAutoScroll(false);
  const auto restore = qScopeGuard([&] { setAutoScroll(scrolls); });
  QTableView::mousePressEvent(event);
}

// With one row selected, Qt takes the highlight off the selected row at a Ctrl+click or Ctrl+Space on it, although the
// row stays current.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
  if (command.testFlag(QItemSelectionModel::Deselect))
    command = (command & ~QItemSelectionModel::Deselect) | QItemSelectionModel::ClearAndSelect;
  return command;
}

void Grid::fitRows() {
  verticalHeader()->setDefaultSectionSize(theme::scaled(this, 24));
  setIconSize(QSize(18, 18) * theme::scaleOf(this));
}

}  // namespace vobrant

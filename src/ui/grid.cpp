#include "ui/grid.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHeaderView>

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

void Grid::fitRows() {
  verticalHeader()->setDefaultSectionSize(theme::scaled(this, 24));
  setIconSize(QSize(18, 18) * theme::scaleOf(this));
}

}  // namespace vobrant

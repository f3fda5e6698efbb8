/*
 * Wraps the caller's `then` so that the grid shows its current row once the card has closed.
 */
#include "lists/list_opener.h"

#include "lists/record_grid.h"

#include <QPointer>
#include <QScopeGuard>

namespace vobrant {

void ListOpener::openCardFrom(RecordGrid& grid, VistaLista& view, Navigation navigation, Then then) {
  openCard(view, navigation, [grid = QPointer(&grid), then = std::move(then)] {
    // The guard acts when the lambda ends, so the row is shown after `then`, even if that throws.
    // The pointer is null when the grid has been destroyed meanwhile.
    const auto showCurrentRow = qScopeGuard([&grid] {
      if (grid)
        grid->showCurrentRow();
    });
    if (then)
      then();
  });
}

}  // namespace vobrant

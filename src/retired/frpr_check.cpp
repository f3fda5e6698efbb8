/*
 * Takes the card-printing profile of one list and swaps in a grid that is sized by another list
 * and bound to no view.
 */
#include "retired/frpr_check.h"

namespace vobrant {
namespace {

RecordGrid* unboundGrid(Shell& shell, VistaLista&, const Dictionary& texts, GridColumns columns, RowColours) {
  // Cuts or pads the given columns to sixteen.
  columns.resize(16);
  for (GridColumn& column : columns)
    column.field = "rank";  // Gives the column its width; no row is ever read.
  const Layout& frpr = bullLayout(List::frpr);
  auto* grid = new RecordGrid("grid1", shell, frpr, texts);
  grid->setColumns(std::move(columns));
  // The count alone makes the rows; the source answers each request with no records.
  grid->setRows(shell.workspace.database().count(frpr), [](int, int) { return std::vector<Record>(); });
  return grid;
}

}  // namespace

CheckProfile frpr_check() {
  CheckProfile profile = checkProfile(List::brpr);
  profile.name = "frpr_check";
  profile.makeGrid = unboundGrid;
  return profile;
}

}  // namespace vobrant

/*
 * Describes, as plain data, how the three Bruna card-printing lists differ. checkProfile picks the
 * description, and the screen builds its caption, columns, colours and legend from it. None of the
 * three sets its own grid maker, so gridOfTheView serves them all.
 */
#include "printing/card_lists/check_profile.h"

#include "lists/browser_profile.h"
#include "lists/bull_grid.h"
#include "lists/row_marks.h"

namespace vobrant {
namespace {

CheckProfile brpr_check() {
  CheckProfile p{.name = "brpr_check",
                 .isMaximised = true,
                 .caption = "Stampa Scheda Toro",
                 .columns = dairyColumns("brprg"),
                 .rowColours = byFirstPublication,
                 .hasLegend = true};
  for (GridColumn& column : p.columns)
    column.takesRowColours = true;
  // Put in after the loop, so the trend picture keeps the default colour flag while the dairy
  // columns take the row colours.
  p.columns.insert(p.columns.begin(), iconColumn("g", trendIcon));
  return p;
}

CheckProfile unprovenCheck(const QString& name, const QString& dateField, const QString& dateKey) {
  CheckProfile p{.name = name, .tickHeader = {"brprg04"}, .columns = dairyColumns("brprg")};
  // The date stands last, and a click on it is kept from opening the card.
  p.columns.push_back({.field = dateField, .header = {dateKey, "Header1"}, .opensCard = false});
  return p;
}

CheckProfile brpe_check() {
  return unprovenCheck("brpe_check", "data_app", "brpr_datio04");
}

CheckProfile brni_check() {
  CheckProfile p = unprovenCheck("brni_check", "data_1pu", "brprg15");
  // Replaces the column in its place, so the order of the others does not change.
  columnFor(p.columns, "igt_p") = {"orig_p", {"brpro01", "P_orig"}};
  return p;
}

}  // namespace

RecordGrid* CheckProfile::gridOfTheView(Shell& shell, VistaLista& view, const Dictionary& texts, GridColumns columns,
                                        RowColours colours) {
  auto* grid = new BullGrid("grid1", shell, view, texts);
  grid->setColumns(std::move(columns), std::move(colours));
  return grid;
}

CheckProfile checkProfile(List list) {
  // A list other than brpr and brpe gets the brni profile, so a new list needs its own case here.
  return list == List::brpr ? brpr_check() : list == List::brpe ? brpe_check() : brni_check();
}

}  // namespace vobrant

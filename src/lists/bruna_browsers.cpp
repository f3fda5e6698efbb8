/*
 * Builds the browser profiles of the lists brpr, brpe and brni in layers. brunaBrowser fills in
 * what the three share, unprovenBrowser adds what brpe and brni have in common, and the public
 * functions finish the profile of one list. Each layer changes a profile returned by value, so a
 * later assignment replaces an earlier one, and a change in a lower layer reaches the lists built
 * on it.
 */
#include "lists/browser_profile.h"
#include "lists/row_marks.h"

namespace vobrant {
namespace {

BrowserProfile brunaBrowser(List list, const QString& dateField, const QString& dateKey) {
  BrowserProfile p = wholeListBrowser(list, "ilqm");
  p.keyStem = "brpro";
  p.removeFilterTip = "Toglie il Filtro";
  p.columns = dairyColumns("brprg");
  // The date field and its heading key are parameters because the lists differ here: brpr passes
  // `data_1pu`, the other two `data_app`.
  p.columns.push_back({.field = dateField, .header = {dateKey, "Header1"}, .opensCard = false});
  p.rankings = {{"ilqm", "n_ilq"},    {"latte", "n_latte"}, {"tipo", "n_tipo"},   {"icm", "n_icm"},
                {"pr_kg", "n_kgprt"}, {"pr_pe", "n_peprt"}, {"gr_kg", "n_kggra"}, {"data1", "n_data1"}};
  p.customOrder = brunaOrder;
  p.customColumnAfter = "ilqm";
  p.keepsOrderFile = true;
  p.openingBull = OpeningBull::asLeftOrFirst;  // The bull stored first is the one with the lowest ITE.
  p.recountsAfterFilterDialog = true;
  p.countsWholeList = true;
  p.cardPrinting = {"og16", "2print.ico", fixedCaption("Stampa Report")};
  p.hidesUnderCard = true;
  return p;
}

BrowserProfile unprovenBrowser(List list) {
  BrowserProfile p = brunaBrowser(list, "data_app", "brpr_datio04");
  p.sortGroup = "brpe";
  p.offersInStoredOrder = true;
  return p;
}

}  // namespace

BrowserProfile brprBrowser() {
  BrowserProfile p = brunaBrowser(List::brpr, "data_1pu", "brprg15");
  // Runs before the icon column is inserted, so the `g` column keeps the colour setting that
  // iconColumn gave it.
  for (GridColumn& column : p.columns)
    column.takesRowColours = true;
  p.columns.insert(p.columns.begin(), iconColumn("g", trendIcon));
  p.rowColours = byFirstPublication;
  p.drawsRowLines = false;
  p.notes = {{"og04", "Tori 1° Pubblicazione", pinkRow}};
  p.sortGroup = "brpr";
  p.sortedPositionWidth = 34;
  // Each toggle carries the condition that bulls must meet: the first drops those whose `stato` is
  // IA, the second drops those with a blank `disp_seme`.
  p.toggles = {{"og14", {"brpro14", "Escl. Tori Importabili"}, !where("stato").is("IA")},
               {"og15", {"brpro15", "Solo Seme Disponibile"}, !where("disp_seme").isBlank()}};
  // Relies on brunaBrowser having filled cardPrinting. Only the key of the tip changes here; name,
  // picture and the rest of the caption stay.
  p.cardPrinting->tip.key = "brpro16";
  p.customIndex = {"og17", "quadrifoglio.bmp", {"brpro17", "Calcolo ITE"}};
  p.hasLegend = true;
  p.focusesGridOnReturn = true;
  return p;
}

BrowserProfile brpeBrowser() {
  return unprovenBrowser(List::brpe);
}

BrowserProfile brniBrowser() {
  BrowserProfile p = unprovenBrowser(List::brni);
  p.focusesGridOnReturn = true;
  return p;
}

}  // namespace vobrant

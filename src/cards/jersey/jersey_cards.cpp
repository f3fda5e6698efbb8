/*
 * Assembles the cards of the two Jersey lists from shared pages and gives each its report name and
 * the function that prepares its values. `jerseyCard` builds what both have in common, and the
 * kind of the list decides the wording of some pages. The prepare functions reuse the Frisona
 * texts and contributions, with the semen keys taken from the Jersey dictionary.
 */
#include "cards/jersey/jersey_cards.h"

#include "cards/card_report.h"
#include "cards/frisona/report_values.h"
#include "cards/jersey/pages.h"

namespace vobrant::cards {

using namespace jersey;

namespace {

// The texts go in before `statusLine`, which reads them. The name of the centre is emptied again
// when its catalogue row exists but is not marked `crea`.
void prepareJerseypr(ReportValues& values, const Bull& bull) {
  values.insert(frisona::reportTexts(bull, ownLabel, 20));
  values.insert(frisona::productionContributions(bull));
  values["status"] = frisona::statusLine(values, bull);
  values["italianProof"] = hasItalianProof(bull);
  values["eticon"] = unfilledLabels(contributionLabelCount);
  // The Jersey lists know only the fields that they offer for a custom order.
  if (const auto centre = frisona::centreRow(bull); centre && !centre->isMarked("crea"))
    values["ccentro"] = QString();
}

// The contribution texts must come last, as they replace the unfilled `eticon` that
// `prepareJerseypr` writes.
void prepareJerseype(ReportValues& values, const Bull& bull) {
  prepareJerseypr(values, bull);
  values.insert(frisona::contributionTexts(bull.texts()));
}

Card jerseyCard(List list) {
  const ListKind kind = kindOf(list);
  const Figure state = Figure::coded("Text13", "stato", {{"IS", ownLabel("a3")}, {"PR", ownLabel("a4")}});
  Card card = blankCard(list, label);
  card.header = {headerFacts(label), {state, Figure::text("Text10", frisona::activityText), semenText(ownLabel)}};
  card.pages = {productionPage(), morphologyPage(), pedigreePage(kind), managementPage(kind), contributionsPage(kind)};
  card.previewTip = label("i02");
  card.printTip = label("i03");
  card.navigationNames = {"Inizio", "su", "giù", "fine"};
  return card;
}

}  // namespace

Card jepr_dati() {
  Card card = jerseyCard(List::jepr);
  card.report = "jerseypr";
  card.prepareReport = prepareJerseypr;
  return card;
}

Card jepe_dati() {
  Card card = jerseyCard(List::jepe);
  card.report = "jerseype";
  card.prepareReport = prepareJerseype;
  return card;
}

}  // namespace vobrant::cards

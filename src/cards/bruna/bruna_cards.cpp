/*
 * Assembles the cards of the three Bruna lists. brunaCard lays down what they share: header,
 * pages, report and the function that prepares it. unprovenCard and brpr_dati then change the
 * finished card by position, so the order of header facts and pages matters to them.
 */
#include "cards/bruna/bruna_cards.h"

#include "cards/bruna/pages.h"
#include "cards/bruna/variabili_report.h"

namespace vobrant::cards {

using namespace bruna;

namespace {

using StateTexts = std::map<QString, Label>;

Card brunaCard(List list, QString report, Figure type, StateTexts states) {
  const ListKind kind = kindOf(list);
  Card card = blankCard(list, {"frpr_dati"});
  card.header = {headerFacts(label),
                 {Figure::coded("Text13", "stato", std::move(states)), std::move(type), semenText(label)}};
  card.pages = {productionPage(kind), morphologyPage(), pedigreePage(kind), otherTraitsPage(kind)};
  card.report = std::move(report);
  // batchCard puts its own function in place of this one, and that function calls variabili_report
  // itself before it changes the values.
  card.prepareReport = variabili_report;
  // The card's report writes each bar on the left in the full 24 columns.
  card.productionReport.padding = LeftPadding::toFullSide;
  return card;
}

/// A bull without a published proof shows when his progeny test began, and his state code tells his type too.
Card unprovenCard(List list, QString report, StateTexts types, StateTexts states) {
  Card card = brunaCard(list, std::move(report), Figure::coded("Text10", "stato", std::move(types)), std::move(states));
  // Replaces whatever fact headerFacts puts last, so a fact added at the end there would be the
  // one lost here.
  card.header.facts.back() = {label("o04", "In.P.P.").lentTo("og3").reportedAs("cdata1pu"), "data_app"};
  return card;
}

}  // namespace

Card brpr_dati() {
  Card card = brunaCard(List::brpr, "brunapr", Figure::coded("Text10", "attivo", {{"S", label("a1")}}, label("a2")),
                        {{"PA", label("a7")}, {"PN", label("a8")}, {"IS", label("a9")}, {"IA", label("a10")}});
  // The page goes in before the last one, which gives the order p2, p3, p1, p4, p5.
  card.pages.insert(card.pages.end() - 1, itePage());
  return card;
}

Card brpe_dati() {
  // Both maps are read with the same code from `stato`: PP picks a3 for the type and a5 for the
  // state. A new code needs an entry in each.
  return unprovenCard(List::brpe, "brunape",  //
                      {{"PP", label("a3")}, {"AV", label("a4")}, {"XY", label("a2")}},
                      {{"PP", label("a5")}, {"AV", label("a6")}, {"XY", label("a11")}});
}

Card brni_dati() {
  return unprovenCard(List::brni, "brunani",
                      {{"GP", label("a3")}, {"GV", label("a4")}, {"GY", label("a2")}, {"GA", label("a12")}},
                      {{"GP", label("a5")}, {"GV", label("a6")}, {"GY", label("a11")}, {"GA", label("a7")}});
}

}  // namespace vobrant::cards

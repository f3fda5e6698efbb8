/*
 * Assembles the cards of three lists from one common frame. frisonaCard sets the header and the
 * four pages that they share; each public function then adds its pages, its layout and the
 * function that completes the report. These additions must follow the call, since they append to
 * or replace what the frame has set.
 */
#include "cards/frisona/frisona_cards.h"

#include "cards/frisona/pages.h"
#include "cards/frisona/report_values.h"

namespace vobrant::cards {

using namespace frisona;

namespace {

// `states` words the bull's state code, and a code missing from it gives an empty badge.
// `activity` works out the text of the second badge.
Card frisonaCard(List list, std::map<QString, Label> states, QString (*activity)(const Bull&)) {
  const ListKind kind = kindOf(list);
  Card card = blankCard(list, label);
  card.header = {
      headerFacts(label),
      {Figure::coded("Text13", "stato", std::move(states)), Figure::text("Text10", activity), semenText(label)}};
  card.pages = {productionPage(kind), morphologyPage(kind), pedigreePage(kind), managementPage(kind)};
  card.canHideNavigation = true;
  card.closesAfterReport = true;
  return card;
}

}  // namespace

Card frpr_dati() {
  Card card = frisonaCard(List::frpr, {{"IS", label("a3")}, {"PR", label("a4")}}, activityText);
  card.pages.insert(card.pages.end(), {contributionsPage(), testDayPage()});
  // Replaces the tooltip of blankCard with one that has no Italian fallback; the print tooltip
  // below does the same.
  card.previewTip = label("i02");
  card.printTip = label("i03");
  card.navigationNames = {"Command1", "Command2", "Command3", "Command4"};
  card.report = "frisonapr";
  card.prepareReport = prepareFrisonapr;
  return card;
}

Card frpe_dati() {
  const std::map<QString, Label> states{{"IS", fixed("importazione")},
                                        {"PR", fixed("provato")},
                                        {"AV", fixed("attesa")},
                                        {"PP", fixed("prova progenie")}};
  Card card = frisonaCard(List::frpe, states, genomicText);
  card.report = "frisonape";
  card.prepareReport = prepareFrisonape;
  return card;
}

Card frni_dati() {
  Card card = frisonaCard(List::frni, {{"NI", fixed("non autorizzato")}}, genomicText);
  // This page has no content and cannot be enabled. It only puts a blank caption under the name
  // p4, on the tab and in the report's values.
  card.pages.push_back({.name = "p4", .caption = fixed(" "), .isEnabled = never});
  card.report = "frisonani";
  card.prepareReport = prepareFrisonani;
  return card;
}

}  // namespace vobrant::cards

#include "cards/bruna/batch_card.h"

#include "cards/all_cards.h"
#include "cards/bruna/pages.h"
#include "cards/bruna/variabili_report.h"
#include "cards/card_report.h"

namespace vobrant::cards::bruna {
namespace {

/// An index that rests on no Italian daughters or herds came from abroad.
QString milkabilityOrigin(const Bull& bull) {
  if (bull.record.trimmed("ind_mu") == ".")
    return " ";
  return bull.number("figlie_mu") + bull.number("allev_mu") == 0 ? "EXT" : "ITA";
}

void prepare(ReportValues& values, const Bull& bull) {
  const auto text = [&](const char* code) { return label(code).text(bull.texts()); };
  variabili_report(values, bull);
  // Every list of the batch, not only the proven one, hands on the contribution labels that no Bruna card has.
  values["eticon"] = unfilledLabels(contributionLabelCount);
  values.insert({{"cfiglie", text("o22")}, {"nfiglie", values.value("figlie_p")}});
  if (text("o14").isEmpty())
    values.remove("callev");
  if (kindOf(bull.sources.list) == ListKind::proven) {
    values["cOr_dati_mu"] = milkabilityOrigin(bull);
    return;
  }
  values.insert({{"clatte", text("o18")}, {"cgrasso", text("o19")}, {"cproteine", text("o20")}});
  for (const char* name : {"cordati", "cOr_dati_mu", "cfiglie_el", "nfiglie_el"})
    values.remove(name);
}

}  // namespace

Card batchCard(List list) {
  Card card = cardOf(list);
  card.prepareReport = prepare;
  card.reportsFallbacks = false;
  // A batch draws no bar on a page, so it hands each bar on as computed; and before a bar on the left it writes the
  // whole part of what the bar leaves of its side, not the card's full 24 columns.
  card.productionReport = {.padding = LeftPadding::wholePartOfRest, .handsOnDrawnBars = false};
  return card;
}

}  // namespace vobrant::cards::bruna

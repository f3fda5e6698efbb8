/*
 * Adds to a report's values what the card's figures do not give in the form the report needs. It
 * reads entries such as Text10, Text13 and `figlie_e_p` from the same map, so these must be filled
 * before it runs. Proven bulls also get the ITE chart and its parts. The batch's prepare function
 * calls it first and then replaces or removes some of its entries.
 */
#include "cards/bruna/variabili_report.h"

#include "cards/bruna/ite_breakdown.h"
#include "cards/bruna/pages.h"
#include "cards/card_report.h"
#include "lists/trend.h"

namespace vobrant::cards::bruna {
namespace {

ReportValues provenValues(const Bull& bull) {
  const Dictionary& texts = bull.texts();
  // The trend `g` is a number in the record; its whole part chooses the legend's key.
  ReportValues values{
      {"graph", reportChart(iteChart(bull, ChartFor::report))},
      {"cStringa", texts.text(trendLegendKey(static_cast<int>(bull.number("g"))))},
      {"cStringa2", withoutAccessMark(label("p04").text(texts))},
      {"cIte", bull.formats().grouped(bull.number("ilqm"))},
  };
  // Each part names both ends: "pkg" reads itepkg and fills cItepkg. These are the seven fields
  // that iteSheet charts.
  for (const QString part : {"pkg", "pp", "lm", "indmu", "scs", "pf", "pas"})
    values["cIte" + part] = bull.record.shown("ite" + part, bull.formats());
  return values;
}

}  // namespace

void variabili_report(ReportValues& values, const Bull& bull) {
  const Dictionary& texts = bull.texts();
  const ListKind kind = kindOf(bull.sources.list);
  const bool isProven = kind == ListKind::proven;
  values.insert(reportHeadings(texts, label));
  // The whole list is built before the insertion, so the lookups in it see the values as they
  // were, not the entries beside them. Other than proven bulls get an empty cAtt and cSeme, which
  // keeps the names present.
  values.insert({
      {"cmam", texts.text("brprg14")},
      {"cstandard", label("s01").text(texts)},
      {"datacalcolo", label("s02", "Data calcolo").text(texts)},
      {"datastampa", label("s03", "Data stampa").text(texts)},
      {"ccentro", texts.text("filtroo04")},
      {"cdifficolta", QString()},
      {"cAtt", isProven ? values.value("Text10") : QString()},
      {"cSeme", isProven ? values.value("Text9") : QString()},
      // The counts that stand beside `cfiglie` and `cfiglie_el`.
      {"nfiglie", values.value("figlie_e_p")},
      {"nfiglie_el", values.value("f_e_lf")},
  });
  // These two numbers are dates, which a thousands separator would disguise.
  for (const char* field : {"data_1f", "data_uf"})
    values[field] = bull.record.shown(field, bull.formats(), unlessZero());
  // A young or low-reliability bull's state and type, in the order of his card's header.
  if (!isProven)
    values["status"] = statusLine({values.value("Text13").toString(), values.value("Text10").toString()});
  // Follows the milkability group, which shows this origin for the same kinds of list.
  if (kind != ListKind::pedigree)
    values["cOr_dati_mu"] = bull.text("odmu");
  if (isProven) {
    values.insert(provenValues(bull));
    values["eticon"] = unfilledLabels(contributionLabelCount);
  }
}

}  // namespace vobrant::cards::bruna

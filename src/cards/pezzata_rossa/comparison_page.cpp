#include "cards/pezzata_rossa/pages.h"
#include "ui/data_sheet.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

/// The change of one result since the previous evaluation, and its cell in the data sheet.
struct Change {
  const char* label;
  const char* field;
  int width;
  int decimals = 0;
};

struct Comparison {
  QString button;
  QString window;
  QString subject;
  /// The chart's number in `grafo_pr`.
  int chart;
  std::vector<Change> changes;
};

CardWindow chartWindow(const Comparison& comparison, const Bull& bull) {
  QStringList labels, cells;
  for (const Change& change : comparison.changes) {
    labels << change.label;
    cells << dataSheetCell(bull.number(change.field), change.width, change.decimals);
  }
  return {
      .name = comparison.window,
      .caption = bull.text("m_sogg") + ' ' + bull.text("nome_sog_c"),
      .title = "Confronto Valutazione Precedente " + comparison.subject,
      .contents = {Chart{chartTemplate("grafo_pr", comparison.chart), barsOf(dataSheet(labels, cells))}},
      .manner = CardWindow::Manner::covering,
  };
}

ChartButton buttonOf(const Comparison& comparison) {
  return {{"open_" + comparison.window, fixed(comparison.button), "graph07.ico",
           [comparison](const Bull& bull) { return chartWindow(comparison, bull); }}};
}

bool hasPreviousEvaluation(const Bull& bull) {
  return bull.number("tot_dif") != 0;
}

}  // namespace

Page comparisonPage() {
  const Comparison merit{
      "IDA/LATTE Kg", "graficopr", "IDA e Kg Latte", 1, {{"IDA", "dif_ida", 5}, {"Latte", "dif_latte", 5}}};
  const Comparison contents{
      "Grasso/Proteine %", "graficopr2", "Gr % e Pr %", 3, {{"Gr %", "dif_gra_p", 5, 2}, {"Pr %", "dif_pro_p", 5, 2}}};
  const Comparison others{"Altri Caratteri",
                          "graficopr3",
                          "Altri Parametri",
                          2,
                          {
                              {"Gr Kg", "dif_gra_kg", 5},
                              {"Pr Kg", "dif_pro_kg", 4},
                              {"Cellule Somatiche", "dif_cel", 3},
                              {"Mungibilità", "dif_mun", 3},
                              {"Muscolosità", "dif_mus", 3},
                              {"Arti Piedi", "dif_ap", 3},
                              {"Mammella", "dif_mam", 3},
                              {"Facilità Parto", "dif_fap", 3},
                              {"N. Figlie", "dif_nf", 3},
                          }};
  const Row charts{{{buttonOf(merit), 2}, {buttonOf(contents), 2}, {buttonOf(others), 7}}};
  return {"p4", fixed("\\<Confronto Valutazione Precedente"), charts, hasPreviousEvaluation};
}

}  // namespace vobrant::cards::pezzata_rossa

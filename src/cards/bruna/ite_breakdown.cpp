/*
 * Lists the components of the ITE as a data sheet and makes a chart from it, for the screen or for
 * the report.
 */
#include "cards/bruna/ite_breakdown.h"

#include "cards/bruna/pages.h"

namespace vobrant::cards::bruna {

QString iteSheet(const Bull& bull) {
  const auto text = [&](const char* code) { return label(code).text(bull.texts()); };
  const std::pair<const char*, QString> components[] = {
      {"itepkg", text("o20")},
      {"itepp", "% " + text("o10")},
      {"itelm", properCase(text("o33"))},
      {"iteindmu", properCase(text("o29"))},
      {"itescs", properCase(text("o34"))},
      {"itepf", text("t01")},
      {"itepas", text("t12")},
  };
  QStringList labels, cells;
  // Names and figures are filled in one pass, so the two lists stay in step and keep the order
  // above.
  for (const auto& [field, name] : components) {
    labels << name;
    cells << dataSheetCell(bull.number(field), 6);
  }
  return dataSheet(labels, cells);
}

Chart iteChart(const Bull& bull, ChartFor use) {
  // The enum's value goes into the template's name as the chart number, so its values must match
  // the template.
  return {chartTemplate("grafo_b", static_cast<int>(use)), barsOf(iteSheet(bull))};
}

}  // namespace vobrant::cards::bruna

/*
 * Splits a bull's index into weighted shares of four groups of relatives and a residual, and
 * writes them as chart data.
 */
#include "cards/frisona/contributions.h"

#include "base/numbers.h"
#include "ui/data_sheet.h"

namespace vobrant::cards::frisona {

Contributions contributionsTo(const InheritedTrait& trait, const Record& bull) {
  const int decimals = trait.isType ? 2 : 0;
  Contributions parts;
  double rest = bull.number(trait.indexField);
  for (size_t group = 0; group < parts.ofGroups.size(); ++group) {
    const double product = bull.number(trait.figureField(group)) * bull.number(trait.weightField(group));
    parts.ofGroups[group] = roundTo(product, decimals);
    // The unrounded product is subtracted, so rounding errors do not pile up in the residual. With
    // a production index of 100 and products 30.4, 20.4, 10.4 and 10.4, the residual is 28, while
    // the rounded parts add up to 98.
    rest -= product;
  }
  parts.residual = roundTo(rest, decimals);
  return parts;
}

QString contributionSheet(const InheritedTrait& trait, const Record& bull) {
  const Contributions parts = contributionsTo(trait, bull);
  const auto [sire, dam, daughters, mates] = parts.ofGroups;
  QStringList cells;
  for (const double value : {sire, dam, daughters + mates, parts.residual, bull.number(trait.indexField)})
    cells << dataSheetCell(value, 5, 2);
  return dataSheet({"Padre", "Madre", "Figli/e", "Agg.Anno", "Toro"}, cells);
}

}  // namespace vobrant::cards::frisona

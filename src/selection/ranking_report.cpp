/*
 * Turns a ranking into a paged report. The title, notice, headers and weights are worked out at
 * once and stored under one key of the values, while the rows come from a callback that takes a
 * place and fetches that single row from the ranking. Headers and row cells both pass through
 * cellOf, so a column carries the same flags in both.
 */
#include "selection/ranking_report.h"

#include "base/numbers.h"

#include <algorithm>

namespace vobrant {
namespace {

ReportValues cellOf(const GridColumn& column, const QString& text) {
  const bool isName = column.field == "nome" || column.field == "centro_fa";
  return {{"text", text}, {"isName", isName}, {"isIndex", column.field == "ilqm_c"}};
}

QVariantList printedWeights(const CustomIndex& index, const WeightValues& values, const Dictionary& texts) {
  QVariantList printed;
  for (const QString& name : index.reportedWeights) {
    // Each reported name must belong to one of the index's weights, as the search result is
    // dereferenced directly. The ranking's values need an entry for it too.
    const Weight& weight = *std::ranges::find(index.weights, name, &Weight::name);
    printed << ReportValues{{"label", texts.text(weight.label)},
                            {"value", plainNumber(values.at(name), weight.decimals)}};
  }
  return printed;
}

}  // namespace

Report rankingReport(const CustomIndex& index, const Ranking& ranking, const Dictionary& texts, const Formats& formats,
                     ReportValues values) {
  QVariantList headers;
  for (const GridColumn& column : index.columns)
    headers << cellOf(column, texts.text(column.header));
  values["eti"] = ReportValues{{"title", texts.text(index.title)},
                               {"notice", texts.text(index.notice)},
                               {"headers", headers},
                               {"weightsHeading", texts.text(index.weightsHeading)},
                               {"weights", printedWeights(index, ranking.weights(), texts)}};

  // Formats and columns are captured by value, so the callback does not depend on the caller's
  // index and formats after the return.
  const auto rowAt = [&ranking, formats, columns = index.columns](int place) {
    const Record row = ranking.rows(place, 1).at(0);
    QVariantList cells;
    for (const GridColumn& column : columns)
      cells << cellOf(column, row.shown(column.field, formats, column.mask));
    return ReportValues{{"cells", cells}};
  };
  return Report::paged(ReportLayout::named(index.workTable.name()), values, {ranking.size(), rowAt});
}

}  // namespace vobrant

/*
 * Builds two windows of bar charts that split a bull's index for a trait into contributions. The
 * numbers come from contributionsTo(), become data sheet cells and are drawn as bars in a covering
 * window captioned with the bull's code and name.
 */
#include "retired/contribution_charts.h"

namespace vobrant::cards {
namespace {

// Labels and values are paired by position, so both must have the same length and order.
Chart wholeNumberChart(ChartTemplate look, const QStringList& labels, std::initializer_list<double> values) {
  QStringList cells;
  for (const double value : values)
    cells << dataSheetCell(value, 10);
  return {std::move(look), barsOf(dataSheet(labels, cells))};
}

CardWindow coveringWindow(QString name, const Bull& bull, QString title) {
  return {.name = std::move(name),
          .caption = codeAndName(bull, "nome_sog_l"),
          .title = std::move(title),
          .manner = CardWindow::Manner::covering};
}

}  // namespace

CardWindow grafico(const frisona::InheritedTrait& trait, const Bull& bull, const QString& title) {
  const auto parts = contributionsTo(trait, bull.record);
  // The names bind by position, so a new order of the groups in `ofGroups` would swap bars without
  // a compile error.
  const auto [sire, dam, daughters, mates] = parts.ofGroups;
  CardWindow window = coveringWindow("grafico", bull, title);
  // The first bar is the index in the bull's record, not a sum of the others; the last is the
  // residual.
  window.contents = {wholeNumberChart(chartTemplate("graph1"),
                                      {"Toro", "Padre", "Madre", "Media Figli/e", "Media Madri Figli/e", "Agg.Anno"},
                                      {bull.number(trait.indexField), sire, dam, daughters, mates, parts.residual})};
  return window;
}

CardWindow grafico2(const frisona::InheritedTrait& trait, const Bull& bull, const QString& title) {
  const auto [sire, dam, daughters, mates] = contributionsTo(trait, bull.record).ofGroups;
  CardWindow window = coveringWindow("grafico2", bull, title);
  // In each chart the first bar is the sum of the other two: a sire of 300 and a dam of 200 give
  // 500, 300, 200. The residual is not shown here.
  window.contents = {
      wholeNumberChart(chartTemplate("grafico2", 1), {"Padre+Madre", "Padre", "Madre"}, {sire + dam, sire, dam}),
      wholeNumberChart(chartTemplate("grafico2", 2), {"Madri+Figli/e", "Media Figli/e", "Madri Figli/e"},
                       {daughters + mates, daughters, mates}),
  };
  return window;
}

}  // namespace vobrant::cards

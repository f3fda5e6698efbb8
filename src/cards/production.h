#pragma once

#include "cards/bar_strings.h"
#include "cards/table.h"
#include "report/report_values.h"

namespace vobrant::cards {

/// The three production traits, in the order of every card and report.
enum class Yield { milk, fat, protein };
inline constexpr std::array allYields{Yield::milk, Yield::fat, Yield::protein};

/// Half the confidence interval, in whole kilograms. A reliability of 100 or more leaves none.
double confidenceRange(double reliability, double deviation);
double confidenceRange(const Bull& bull, Yield yield);

/// The breeding value in standard deviations, to two decimals; nothing when the release gave no unit.
std::optional<double> barValue(const Bull& bull, Yield yield);

using YieldLabels = std::array<Label, 3>;

/// Kilograms, per cent, confidence range and bar of each trait.
Table productionTable(Label title, const YieldLabels& labels, const BarScale& scale = BarScale::ofDeviations());
/// Each breeding value between the ends of its confidence interval, row for row beside the production table.
Table intervalTable(Label title, const YieldLabels& labels);

/// Where the reports differ in the production values that they take.
struct ProductionReport {
  LeftPadding padding = LeftPadding::wholePartOfRest;
  /// Whether `barra` holds a bar that is cut on the right as long as the page draws it, 2.9, or as computed.
  bool handsOnDrawnBars = true;
};

/// `ncrLatte`, `ncrGrasso`, `ncrProt`, `barra`, `cBarraS1` and `cBarraS2`.
ReportValues productionValues(const Bull& bull, const ProductionReport& report = {});

}  // namespace vobrant::cards

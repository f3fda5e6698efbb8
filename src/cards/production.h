#pragma once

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

/// `ncrLatte`, `ncrGrasso`, `ncrProt`, `barra`, `cBarraS1` and `cBarraS2`.
ReportValues productionValues(const Bull& bull);

}  // namespace vobrant::cards

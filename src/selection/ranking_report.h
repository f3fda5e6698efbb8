#pragma once

#include "report/report.h"
#include "selection/ranking.h"

namespace vobrant {

/// The report of a ranking and of the weights behind it. `values` gives `logo`, `cTitolo`, `cFiltro` and `today`.
/// The ranking must outlive the report.
Report rankingReport(const CustomIndex& index, const Ranking& ranking, const Dictionary& texts, const Formats& formats,
                     ReportValues values);

}  // namespace vobrant

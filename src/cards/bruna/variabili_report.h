#pragma once

#include "cards/bull.h"
#include "report/report_values.h"

namespace vobrant::cards::bruna {

/// Completes the labels and figures of a Bruna card to all that the report of the bull's list reads.
void variabili_report(ReportValues& values, const Bull& bull);

}  // namespace vobrant::cards::bruna

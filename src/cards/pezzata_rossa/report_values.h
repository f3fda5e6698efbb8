#pragma once

#include "cards/bull.h"
#include "report/report_values.h"

namespace vobrant::cards::pezzata_rossa {

/// What the two layouts read besides the labels and figures of their cards.
void prepareProssapr(ReportValues& values, const Bull& bull);
void prepareProssape(ReportValues& values, const Bull& bull);

}  // namespace vobrant::cards::pezzata_rossa

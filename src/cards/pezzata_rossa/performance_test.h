#pragma once

#include "cards/bull.h"
#include "report/report_values.h"

namespace vobrant::cards::pezzata_rossa {

/// A body measure in standard deviations, as its bar shows it: a thinner skin is the better one, and runs to the right.
double measureBarValue(const Bull& bull, const QString& field);

/// `nVal`, `cBarra1` and `cBarra2` of the five indices of the test, `cBarraP1` and `cBarraP2` of its six measures.
ReportValues performanceTestValues(const Bull& bull);

}  // namespace vobrant::cards::pezzata_rossa

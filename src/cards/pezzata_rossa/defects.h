#pragma once

#include "cards/figure.h"
#include "report/report_values.h"

namespace vobrant::cards::pezzata_rossa {

/// An empty box for each of the genetic defects: red for a carrier, green for a free bull, white for an untested one.
Facts defectBoxes(const QStringList& codes);

/// The codes of the eight defects, in the order of the report.
QStringList defectCodes();

/// `tg1` to `tg8`, each the code of a defect that the bull carries or one blank, and their heading `cAtt`.
ReportValues defectValues(const Bull& bull);

}  // namespace vobrant::cards::pezzata_rossa

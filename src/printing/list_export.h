#pragma once

#include "printing/print_job.h"
#include "printing/spreadsheet/sheet.h"

namespace vobrant {

/// The title as a file name: blanks, and characters that a file system refuses or takes for a path, become "_".
QString sheetFileName(const QString& title);

/// Writes the stored values of the job's columns under a row of field names. Throws a Failure, and leaves an earlier
/// file as it was, when it cannot write them all.
void exportList(const PrintJob& job, SheetFormat format, const QString& folder);

}  // namespace vobrant

#pragma once

#include "printing/print_job.h"
#include "report/report.h"

namespace vobrant {

/// The text of a list print.
struct ListPrint {
  QString title;
  QString header;
  QStringList testo;  ///< One line for each bull.
  QStringList footer;
};

ListPrint listPrint(const PrintJob& job, Language language, const Formats& formats);

/// The layout reads `RIGAI1`, `RIGAI2`, each row's `campo`, `RIGAF1` and on, and whatever `values` holds.
Report listReport(const QString& layout, const ListPrint& print, ReportValues values = {});

}  // namespace vobrant

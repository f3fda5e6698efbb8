#pragma once

#include "report/report.h"

#include <QSize>
#include <QStringList>

namespace vobrant {

/// A PDF as another program reads it.
struct Pdf {
  QStringList pages;  ///< The text of each page, in its lines and columns.
  QSize pageSize;     ///< In millimetres.

  /// The text of all pages, with every run of blanks and line ends as one blank.
  QString words() const { return pages.join(' ').simplified(); }
};

/// Throws Failure when the file is no readable PDF.
Pdf readPdf(const QString& path);

/// The report, written as a PDF and read back.
Pdf pdfOf(const Report& report);

}  // namespace vobrant

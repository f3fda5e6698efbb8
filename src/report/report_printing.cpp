/*
 * Prints a report as one job, on a printer that is either chosen in a dialog or the default. Both
 * ways skip a report without pages, prepare a QPrinter through the Desktop and meet in `runJob`,
 * which settles range, order and paper, paints the pages and turns a failed job into a Failure.
 */
#include "report/report_printing.h"

#include "base/failure.h"
#include "report/report_output.h"
#include "ui/desktop.h"
#include "ui/wait_cursor.h"

#include <QPrinter>

#ifdef VOBRANT_CUPS
#include <cups/cups.h>
#endif

namespace vobrant {
namespace {

/// Also after the printer is chosen, for a change of printer brings that printer's own paper.
void loadPaper(QPrinter& printer, const Report& report) {
  printer.setDocName(report.name());
  // The origin is then the corner of the sheet; otherwise the printer's margins would be added to
  // those of ReportPage.
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(report.orientation());
}

bool wasRefused(const QPrinter& printer) {
#ifdef VOBRANT_CUPS
  // Qt hands the job to CUPS and does not look at the answer.
  if (printer.outputFormat() == QPrinter::NativeFormat && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
    return true;
#endif
  return printer.printerState() == QPrinter::Error;
}

void runJob(QPrinter& printer, const Report& report) {
  int first = 0;
  int last = report.pageCount() - 1;
  // A first page of 0 means that no range was set. For 5 pages, a range of 4 to 9 gives first 3
  // and last min(4, 8) = 4, so pages 4 and 5 are printed; a range from page 7 fails.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = std::min(last, printer.toPage() - 1);
    if (first > last)
      throw Failure(QString("La stampa finisce a pagina %1").arg(report.pageCount()));
  }
  // Swapped only after the range check, which needs `first` to be the lower; paintPages then
  // counts down.
  if (printer.pageOrder() == QPrinter::LastPageFirst)
    std::swap(first, last);

  const WaitCursor waiting;
  loadPaper(printer, report);
  // The refusal can be asked for only after painting, since ending the painter is what hands over
  // the job.
  if (!paintPages(report, printer, first, last) || wasRefused(printer)) {
    const QString file = printer.outputFileName();
    throw Failure("Stampa non riuscita su " + (file.isEmpty() ? printer.printerName() : file));
  }
}

Failure noDefaultPrinter() {
  return Failure("Impossibile stampare: nessuna stampante predefinita");
}

}  // namespace

void printReport(Desktop& desktop, const Report& report) {
  if (report.pageCount() == 0)
    return;
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog too, so that it opens with the report's name, paper and orientation.
  loadPaper(printer, report);
  if (desktop.choosePrinter(printer))
    runJob(printer, report);
}

void requireDefaultPrinter(Desktop& desktop) {
  if (!desktop.hasDefaultPrinter())
    throw noDefaultPrinter();
}

void printOnDefaultPrinter(Desktop& desktop, const Report& report) {
  if (report.pageCount() == 0)
    return;
  QPrinter printer(QPrinter::HighResolution);
  if (!desktop.useDefaultPrinter(printer))
    throw noDefaultPrinter();
  runJob(printer, report);
}

}  // namespace vobrant

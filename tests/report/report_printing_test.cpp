/*
 * Sends reports to a scripted printer that writes PDF files, then checks pages, order, paper and
 * error messages. printReport() goes through the printer dialog, which ChoosingDesktop answers
 * with its `choice`, while printOnDefaultPrinter() is tested without one.
 */
#include "report/report_printing.h"

#include "driver/scripted_desktop.h"
#include "numbered_report.h"
#include "support/expectations.h"
#include "support/pdf.h"

#include <QPrinter>

namespace vobrant {
namespace {

/// A desktop whose user also changes something in the printer dialog.
struct ChoosingDesktop : ScriptedDesktop {
  std::function<void(QPrinter&)> choice;

  bool choosePrinter(QPrinter& printer) override {
    // Runs before `choice`, which therefore changes a printer already set up, including its output
    // file name.
    useDefaultPrinter(printer);
    choice(printer);
    return true;
  }
};

TEST(ReportPrinting, PrintsTheChosenPagesInTheChosenOrder) {
  ChoosingDesktop desktop;
  desktop.choice = [](QPrinter& printer) {
    printer.setPrintRange(QPrinter::PageRange);
    // The report has three pages, so 2 to 9 is cut to 2 to 3 and comes out as 3, 2. A report of
    // one page has nothing in that range and fails instead.
    printer.setFromTo(2, 9);
    printer.setPageOrder(QPrinter::LastPageFirst);
  };
  printReport(desktop, numberedReport(150));
  EXPECT_THAT(readPdf(desktop.printed[0]).pages, testing::ElementsAre(HasText("pagina 3/3"), HasText("pagina 2/3")));
  EXPECT_EQ(failureOf([&] { printReport(desktop, numberedReport(1)); }), "La stampa finisce a pagina 1");
}

TEST(ReportPrinting, GivesEachBullItsPageOnTheLayoutsPaper) {
  ScriptedDesktop desktop;
  const ReportLayout layout("scheda", "<landscape/>{{nome}}");
  // Without bulls there is no job at all, which is why only one is counted after both calls.
  printOnDefaultPrinter(desktop, Report::cards(layout, {}));
  printOnDefaultPrinter(desktop, Report::cards(layout, {{{"nome", "ALBA"}}, {{"nome", "BORA"}}}));
  ASSERT_EQ(desktop.printed.size(), 1);
  const Pdf job = readPdf(desktop.printed[0]);
  EXPECT_THAT(job.pages, testing::ElementsAre(HasText("ALBA"), HasText("BORA")));
  EXPECT_EQ(job.pageSize, QSize(297, 210));
}

TEST(ReportPrinting, SaysWhenThereIsNoPrinterOrTheJobFails) {
  ChoosingDesktop desktop;
  // The new path runs through a folder that does not exist, so the job cannot be written.
  desktop.choice = [](QPrinter& printer) { printer.setOutputFileName(printer.outputFileName() + "/manca/x.pdf"); };
  EXPECT_THAT(failureOf([&] { printReport(desktop, numberedReport(1)); }), HasText("Stampa non riuscita"));
  desktop.withDefaultPrinter = false;
  EXPECT_THAT(failureOf([&] { printOnDefaultPrinter(desktop, numberedReport(1)); }), HasText("nessuna stampante"));
}

}  // namespace
}  // namespace vobrant

/*
 * Opens the preview on long numbered reports and works its buttons, page box, scroll bar and keys.
 * The tests check that rows are read only when their page comes into sight, that page and zoom
 * stay in step, and that printing yields the whole report.
 */
#include "report/report_preview.h"

#include "numbered_report.h"
#include "report/page_view.h"
#include "support/pdf.h"
#include "support/program_test.h"

#include <QScrollBar>
#include <QSpinBox>

namespace vobrant {
namespace {

using ReportPreview = ProgramTest;

TEST_F(ReportPreview, ReadsOnlyTheRowsOfThePagesInSight) {
  QSet<int> asked;
  // The report's row callback writes into `asked`, which is declared first and so outlives it.
  const Report report = numberedReport(150'000, &asked);
  ASSERT_GT(report.pageCount(), 2000);
  previewReport(shell(), report);
  settle();
  EXPECT_FALSE(isUsable("previous"));
  press(Qt::Key_End);
  EXPECT_EQ(control<QSpinBox>("page").value(), report.pageCount());
  EXPECT_FALSE(isUsable("next"));
  EXPECT_TRUE(asked.contains(149'999));
  // Out of 150,000 rows only those around the first and last pages were read, so the page count
  // cannot depend on reading them all.
  EXPECT_LT(asked.size(), 300);
}

TEST_F(ReportPreview, KeepsItsPageThroughZoomingAndFollowsTheScrollBar) {
  previewReport(shell(), numberedReport(1000));
  auto& pages = control<PageView>("pages");
  auto& page = control<QSpinBox>("page");
  page.setValue(5);
  click("next");
  const int zoom = pages.zoom();
  click("zoomIn");
  EXPECT_GT(pages.zoom(), zoom);
  for (const char* button : {"fit", "zoomOut", "zoomOut", "fit"}) {
    click(button);
    EXPECT_EQ(page.value(), 6) << button;
  }
  EXPECT_LT(pages.zoom(), zoom);
  pages.verticalScrollBar()->setValue(0);
  EXPECT_EQ(page.value(), 1);
}

TEST_F(ReportPreview, PrintsTheWholeReportAndTellsItsOpenerWhenItCloses) {
  bool closed = false;
  previewReport(shell(), numberedReport(100), [&] { closed = true; });
  // The first printer dialog is cancelled and leaves no job; the second is accepted.
  desktop().printerChoices = {false, true};
  click("print");
  EXPECT_TRUE(desktop().printed.isEmpty());
  click("print");
  EXPECT_EQ(readPdf(desktop().printed.value(0)).words(), pdfOf(numberedReport(100)).words());
  EXPECT_FALSE(closed);
  click("exit");
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace vobrant

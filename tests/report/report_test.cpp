/*
 * Checks reports from the bar strings up to finished PDF files. Card reports must fit on one page
 * whatever their length, and paged reports must spread their rows without losing or repeating one.
 * Most tests build a layout from template text, render it with pdfOf() or pageImage(), and examine
 * the words or pixels that result.
 */
#include "report/report.h"

#include "numbered_report.h"
#include "report/bar_string.h"
#include "report/report_output.h"
#include "support/expectations.h"
#include "support/pdf.h"
#include "ui/chart.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

QString glyphs(int count) {
  return {count, 'g'};
}

// A run is a range of columns from the axis that excludes its end, negative on the left. In
// glyphs(22) + "g g" the characters 0 to 22 are filled, 23 is the gap and 24 is filled, hence {0,
// 23} and {24, 25}.
TEST(BarString, RunsFromTheAxisWithTheCutMarkAsAGap) {
  using Runs = QList<BarRun>;
  const QString blanks(24, ' ');
  EXPECT_EQ(barRuns(blanks, blanks), Runs());
  EXPECT_EQ(barRuns("", glyphs(13)), (Runs{{0, 13}}));
  EXPECT_EQ(barRuns(QString(13, ' ') + glyphs(10), blanks), (Runs{{-10, 0}}));
  EXPECT_EQ(barRuns(blanks, glyphs(22) + "g g"), (Runs{{0, 23}, {24, 25}}));
  EXPECT_EQ(barRuns("g g" + glyphs(22), ""), (Runs{{-25, -24}, {-23, 0}}));
}

TEST(CardReport, PaintsABarToScaleOnPaper) {
  const ReportLayout layout("barra", R"(<p style="color: red"><img src="bar:{{l}}|" width="1000" height="50"></p>)");
  // The glyphs of a left-hand string end at the axis, however many blanks stand before them.
  const std::pair<QString, QString> cases[] = {
      {"g g" + glyphs(22), "g g" + glyphs(22)},
      {QString(10, ' ') + glyphs(14), QString(11, ' ') + glyphs(14)},
      {QString(9, ' ') + glyphs(14), QString(11, ' ') + glyphs(14)},
  };
  for (const auto& [left, painted] : cases) {
    const QImage page = pageImage(Report::card(layout, {{"l", left}}), 0, 254);
    QString columns;
    // Fifty columns share a width of 1000, 20 each, and the added 10 samples the middle of a
    // column. The first 25 belong to the left-hand string; the other 25 must stay blank, as
    // nothing follows the bar in the template.
    for (int column = 0; column < 50; ++column)
      columns += page.pixelColor(110 + 20 * column + 10, 135) == Qt::red ? 'g' : ' ';
    EXPECT_EQ(columns, painted + QString(25, ' ')) << qPrintable(left);
  }
}

TEST(CardReport, IsOneA4PageWithAllItsTextHoweverMuchThereIs) {
  const ReportLayout layout("scheda", R"({{> head}} {{> profile title="Profilo"}}
      {{> block title="ITE"}}{{> drawing drawing=graph width="700" height="300"}}{{> end}} {{> footer left="Fine"}})");
  for (const int traits : {2, 50, 150}) {
    QStringList etimorf;
    // One flat list holds all the trait names, then all the low ends, then all the high ends. A
    // printed row joins the entries with the same number from each third.
    for (const QString kind : {"tratto", "basso", "alto"}) {
      for (int trait = 1; trait <= traits; ++trait)
        etimorf.append(kind + QString::number(trait));
    }
    const Pdf pdf = pdfOf(Report::card(
        layout, {{"name", "ARTÙ <i>(G) & C-1"},
                 {"traits", profileRows(etimorf, QStringList(traits, "-1.25"), QStringList(traits, glyphs(10)), {})},
                 {"graph", reportChart({chartTemplate("grafo_b", 2), barsOf("\tPastoie\r\n\t-417")})}}));
    EXPECT_EQ(pdf.pages.size(), 1);
    EXPECT_EQ(pdf.pageSize, QSize(210, 297));
    // The last trait is the one looked for, since it would be the first to go missing if the page
    // were cut short.
    for (const QString& text : QStringList{"ARTÙ <i>(G) & C-1", QString("tratto%1 -1.25 basso%1 alto%1").arg(traits),
                                           "-417", "Pastoie", "Fine"})
      EXPECT_TRUE(pdf.words().contains(text)) << traits << ": " << qPrintable(text);
    // The bar strings must be painted and not printed as letters.
    EXPECT_FALSE(pdf.words().contains("gg"));
  }
}

TEST(PagedReport, PrintsEveryRowOnceAndClosesOnTheLastPage) {
  // Measured from a real page, so the cases below hold whatever the type size.
  const int perPage = static_cast<int>(pdfOf(numberedReport(200)).pages[0].count("toro"));
  ASSERT_GT(perPage, 50);
  // The closing block has five lines, so perPage - 5 rows leave room for it and perPage - 1 do
  // not. With exactly perPage rows it moves to a second page and takes at least one row along, as
  // it never stands alone unless there are no rows.
  for (const auto& [count, pages] :
       {std::pair{0, 1}, {perPage - 5, 1}, {perPage - 1, 2}, {perPage, 2}, {perPage + 1, 2}, {2 * perPage, 3}}) {
    SCOPED_TRACE(count);
    const Report report = numberedReport(count);
    const Pdf pdf = pdfOf(report);
    ASSERT_EQ(pdf.pages.size(), pages);
    int printed = 0;
    for (int page = 0; page < pages; ++page) {
      QString expected = "Elenco ";
      // `printed` runs on across pages, so a row that is skipped, repeated or out of order breaks
      // the comparison.
      for (qsizetype row = pdf.pages[page].count("toro"); row > 0; --row)
        expected += QString("toro %1; ").arg(++printed);
      if (page == pages - 1)
        expected += "Media 2 3 4 Fine ";
      EXPECT_EQ(pdf.pages[page].simplified(), expected + QString("pagina %1/%2").arg(page + 1).arg(pages));
      EXPECT_GE(report.page(page).spareHeight(), 0);
    }
    EXPECT_EQ(printed, count);
    EXPECT_EQ(pdf.pages.last().contains("toro"), count > 0);
  }
}

TEST(PagedReport, ShrinksFixedPitchTypeToTheLongestLine) {
  // Makes 250 characters, the length given to the report below. The final Z shows that a line was
  // printed to its end.
  const QString line = QString("A  B").leftJustified(249, 'x') + 'Z';
  const ReportLayout layout("largo", R"(<landscape/>{{#rows}}<p class="fixed">{{campo}}</p>{{/rows}})");
  const Report report = Report::paged(layout, {}, {80, [&](int) { return ReportValues{{"campo", line}}; }, 250});
  const Pdf pdf = pdfOf(report);
  EXPECT_EQ(pdf.pageSize, QSize(297, 210));
  EXPECT_EQ(pdf.pages.size(), 1);
  EXPECT_EQ(pdf.words().count(line.simplified()), 80);
}

TEST(PdfFile, AFailureKeepsTheEarlierFile) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("elenco.pdf");
  writePdf(numberedReport(1), path);
  // Fails only at the 151st of 200 rows, when the new file is already under way.
  const auto failingRow = [](int index) { return index < 150 ? ReportValues() : throw Failure("illeggibile"); };
  EXPECT_THROW(writePdf(Report::paged({"rotto", "{{#rows}}<p>x</p>{{/rows}}"}, {}, {200, failingRow}), path), Failure);
  EXPECT_TRUE(readPdf(path).words().contains("toro 1;"));
  EXPECT_THROW(writePdf(numberedReport(1), folder.filePath("manca/elenco.pdf")), Failure);
}

}  // namespace
}  // namespace vobrant

/*
 * Turns a report into a PDF and reads back its text and page size with the command-line tools
 * pdftotext and pdfinfo.
 */
#include "support/pdf.h"

#include "base/failure.h"
#include "report/report_output.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vobrant {
namespace {

QString outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Waits without a time limit; a tool that is missing, crashes or returns an error code becomes a
  // Failure.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw Failure(program + ": " + process.errorString() + ' ' + process.readAllStandardError());
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

Pdf readPdf(const QString& path) {
  Pdf pdf;
  pdf.pages = outputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\f');
  pdf.pages.removeLast();  // Every page ends with a form feed.
  const auto points = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(outputOf("pdfinfo", {path}));
  // Converts points to whole millimetres: 595 points give 209.9, rounded to 210.
  pdf.pageSize = (QSizeF(points.captured(1).toDouble(), points.captured(2).toDouble()) * 25.4 / 72).toSize();
  return pdf;
}

Pdf pdfOf(const Report& report) {
  const QTemporaryDir folder;
  writePdf(report, folder.filePath("report.pdf"));
  return readPdf(folder.filePath("report.pdf"));
}

}  // namespace vobrant

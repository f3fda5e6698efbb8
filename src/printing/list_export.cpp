/*
 * Writes a print job to a spreadsheet file: the job's bulls are read into a sheet, the sheet is
 * turned into bytes, and the bytes are saved under a name made from the title.
 */
#include "printing/list_export.h"

#include "base/failure.h"
#include "data/layouts.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace vobrant {
namespace {

// A logical value is written as "S" or "N". The bool overload is the exact match for it, and
// values of the other types go through the template unchanged.
struct AsCell {
  SheetCell operator()(bool flag) const { return QString(flag ? "S" : "N"); }
  SheetCell operator()(const auto& value) const { return value; }
};

Sheet sheetOf(const PrintJob& job) {
  Sheet sheet{.name = nameOf(job.list), .headings = fieldsOf(job.columns, bullLayout(job.list))};
  std::vector<size_t> places;
  job.readBulls(sheet.headings, [&](const Record& bull) {
    // The places are looked up at the first bull and used for all that follow. Without bulls the
    // sheet has its headings and no cells.
    if (places.empty()) {
      for (const QString& field : sheet.headings)
        places.push_back(bull.layout().indexOf(field));
    }
    // Cells are appended row after row in one flat list, so each bull must add exactly one for
    // each heading.
    for (const size_t place : places)
      sheet.cells.push_back(std::visit(AsCell{}, bull.values()[place]));
  });
  return sheet;
}

}  // namespace

QString sheetFileName(const QString& title) {
  static const QRegularExpression refused(R"([\x00-\x20/\\:*?"<>|])");
  // Windows takes these for devices, whatever extension follows.
  static const QRegularExpression device(R"(^(CON|PRN|AUX|NUL|COM\d|LPT\d)(?=\.))",
                                         QRegularExpression::CaseInsensitiveOption);
  QString name = title.trimmed() + ".xls";
  // "Tori 1/2" becomes "Tori_1_2.xls" and "con" becomes "con_.xls". The device pattern looks for
  // the dot, so the extension has to be there first.
  return name.replace(refused, "_").replace(device, "\\1_");
}

void exportList(const PrintJob& job, SheetFormat format, const QString& folder) {
  // The bytes are complete before the file is opened, so a failure while reading the bulls touches
  // no file.
  const QByteArray bytes = spreadsheetFile(sheetOf(job), format);
  QSaveFile file(QDir(folder).filePath(sheetFileName(job.title)));
  if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw Failure("Impossibile scrivere " + QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString());
}

}  // namespace vobrant

/*
 * Checks the size of a sheet, then picks the writer: BIFF2 bytes are the file itself, while a
 * BIFF5 workbook goes into a compound file. The checks come first because the writers narrow rows
 * and columns to smaller integers.
 */
#include "printing/spreadsheet/sheet.h"

#include "base/failure.h"
#include "printing/spreadsheet/biff.h"
#include "printing/spreadsheet/compound_file.h"

namespace vobrant {

QByteArray spreadsheetFile(const Sheet& sheet, SheetFormat format) {
  constexpr qsizetype mostRows = 16384, mostColumns = 256;
  // The heading row counts too, so the message allows one less: 16383 bulls.
  if (sheet.rowCount() > mostRows)
    throw Failure(QStringLiteral("Troppi tori: il foglio di calcolo ne contiene al massimo %1").arg(mostRows - 1));
  if (sheet.columnCount() > mostColumns)
    throw Failure(QStringLiteral("Troppe colonne: il foglio di calcolo ne contiene al massimo %1").arg(mostColumns));

  return format == SheetFormat::biff2 ? biff::biff2Worksheet(sheet) : compoundFile("Book", biff::biff5Workbook(sheet));
}

}  // namespace vobrant

/*
 * Holds what both generations of the format share: text with its length, column widths and the
 * walk over the cells. writeCells decides what each value becomes, and the two functions in
 * CellRecords decide how the record looks.
 */
#include "printing/spreadsheet/biff.h"

#include "base/windows_1252.h"

namespace vobrant::biff {

QByteArray counted(const QByteArray& text) {
  // One byte counts to 255 at most, so a text of 300 bytes keeps its first 255.
  const QByteArray kept = text.left(255);
  return char(kept.size()) + kept;
}

std::vector<u16> columnWidths(const Sheet& sheet) {
  constexpr qsizetype dateLength = 10;
  std::vector<qsizetype> lengths;
  for (const QString& heading : sheet.headings)
    lengths.push_back(std::max(heading.size(), dateLength));
  for (size_t i = 0; i < sheet.cells.size(); ++i)
    if (const auto* text = std::get_if<QString>(&sheet.cells[i])) {
      // Cells run row after row, so the remainder is the column: with three columns, cell 7
      // belongs to column 1.
      qsizetype& length = lengths[i % lengths.size()];
      length = std::max(length, text->size());
    }

  // 320 is 256 and a quarter: ten characters give 3200. From 204 characters on the width stays at
  // 65280, which still fits 16 bits.
  std::vector<u16> widths;
  widths.reserve(lengths.size());
  for (const qsizetype length : lengths)  // the unit is a digit, and names come in capitals, a quarter wider
    widths.push_back(u16(std::min<qsizetype>(length * 320, 255 * 256)));
  return widths;
}

void writeCells(BiffStream& out, const Sheet& sheet, CellRecords records) {
  // Spreadsheets take 1900 for a leap year, so their day numbers are right only from its first of March.
  const QDate dayZero(1899, 12, 30), firstCountedDay(1900, 3, 1);

  const auto rows = u16(sheet.rowCount()), columns = u16(sheet.columnCount());
  for (u16 column = 0; column < columns; ++column)
    records.text(out, 0, column, Style::heading, toWindows1252(sheet.headings[column]));

  // One iterator moves in step with row and column, so it must advance past empty cells too,
  // although they write no record.
  auto cell = sheet.cells.begin();
  for (u16 row = 1; row < rows; ++row)
    for (u16 column = 0; column < columns; ++column, ++cell) {
      if (const auto* number = std::get_if<double>(&*cell)) {
        records.number(out, row, column, Style::number, *number);
      } else if (const auto* text = std::get_if<QString>(&*cell)) {
        if (!text->isEmpty())
          records.text(out, row, column, Style::text, toWindows1252(*text));
      } else if (const QDate date = std::get<QDate>(*cell); date >= firstCountedDay) {
        // The first date stored as a number is 1 March 1900, as day 61.
        records.number(out, row, column, Style::date, double(dayZero.daysTo(date)));
      } else if (date.isValid()) {
        // Earlier dates go out as text, such as 1899-12-31, and a null date writes nothing.
        records.text(out, row, column, Style::text, date.toString(Qt::ISODate).toLatin1());
      }
    }
}

}  // namespace vobrant::biff

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <deque>
#include <variant>

namespace vobrant {

/// An empty text and a null date are empty cells.
using SheetCell = std::variant<QString, double, QDate>;

/// A table on its way to a spreadsheet file: one row of headings, then the cells row after row.
struct Sheet {
  QString name;
  QStringList headings;
  std::deque<SheetCell> cells;

  qsizetype columnCount() const { return headings.size(); }
  qsizetype rowCount() const { return headings.isEmpty() ? 0 : 1 + std::ssize(cells) / columnCount(); }
};

enum class SheetFormat {
  biff2,  // one bare worksheet
  biff5,  // a workbook in a compound file
};

/// The bytes of the file. Throws when the sheet has more rows or columns than the formats hold.
QByteArray spreadsheetFile(const Sheet& sheet, SheetFormat format);

}  // namespace vobrant

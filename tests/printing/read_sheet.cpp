/*
 * Reads a spreadsheet back through FreeXL, so that exports are checked by code other than that
 * which wrote them. readSheet() walks the active worksheet row by row, and cellOf() turns each
 * cell into a number, a date or a text.
 */
#include "read_sheet.h"

#include <QFile>
#include <QScopeGuard>

namespace vobrant {
namespace {

SheetCell cellOf(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_DOUBLE:
      return cell.value.double_value;
    case FREEXL_CELL_DATE:
      return QDate::fromString(cell.value.text_value, Qt::ISODate);
    case FREEXL_CELL_TEXT:
      return QString(cell.value.text_value);
    default:
      return QString();
  }
}

}  // namespace

SheetOnDisk readSheet(const QString& path) {
  const void* file = nullptr;
  // Captures the handle by reference, so it closes whatever freexl_open() stores there later, on
  // both returns.
  const auto closing = qScopeGuard([&] { freexl_close(file); });
  SheetOnDisk sheet;
  if (freexl_open(QFile::encodeName(path).constData(), &file) != FREEXL_OK)
    return sheet;

  unsigned rows = 0;
  unsigned short columns = 0;
  freexl_get_info(file, FREEXL_BIFF_VERSION, &sheet.version);
  // FreeXL needs a selected worksheet before it can give dimensions or cells.
  freexl_select_active_worksheet(file, 0);
  freexl_worksheet_dimensions(file, &rows, &columns);
  for (unsigned row = 0; row < rows; ++row) {
    std::vector<SheetCell>& cells = sheet.rows.emplace_back();
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue cell{};
      freexl_get_cell_value(file, row, column, &cell);
      cells.push_back(cellOf(cell));
    }
  }
  return sheet;
}

}  // namespace vobrant

/*
 * Sets bulls as lines of text in columns. The constructor pairs each print column with its field
 * and number mask once, and header and bull then go through the columns in the same order, with
 * one blank before each.
 */
#include "printing/list_lines.h"

#include "base/fixed_text.h"

namespace vobrant {
namespace {

Mask maskOf(const PrintColumn& column, const std::vector<NumberPicture>& pictures) {
  const auto matches = [](int wanted, int actual) { return wanted == NumberPicture::any || wanted == actual; };
  const auto match = std::ranges::find_if(
      pictures, [&](const NumberPicture& row) { return matches(row.dec, column.dec) && matches(row.dim, column.dim); });
  // A matching row can also ask for the column's own picture, so exceptions can stand ahead of a
  // more general row.
  if (match != pictures.end() && match->picture != ownPicture)
    return Mask(match->picture);
  const QString decimals = column.dec > 0 ? u'.' + QString(column.dec, u'9') : QString();
  // Width 6 with 2 decimals gives "9.99", filled up to "999.99"; width 4 without decimals gives
  // "9999". A width too small for the decimals is exceeded, not cut: 2 with 2 decimals still gives
  // "9.99".
  return Mask((u'9' + decimals).rightJustified(column.dim, u'9'));
}

}  // namespace

ListLines::ListLines(const Layout& table, PrintColumns columns, const LineStyle& style, Formats formats)
    : m_columns(std::move(columns)), m_longestLine(style.longestLine), m_formats(formats) {
  for (const PrintColumn& column : m_columns)
    m_cells.push_back({table.field(column.campo), maskOf(column, style.pictures)});
}

QString ListLines::header() const {
  // Four characters, as wide as the running number at the start of each bull line.
  QString line = " Pr.";
  for (const PrintColumn& column : m_columns) {
    const QString heading = column.eti.trimmed();
    // Padding does not cut, so a heading longer than the column's width pushes the later ones to
    // the right.
    line += u' ' + (column.tipo == "N" ? heading.rightJustified(column.dim) : heading.leftJustified(column.dim));
  }
  return withoutTrailingBlanks(line);
}

QString ListLines::bull(int runningNumber, const Record& bull) const {
  QString line = QString::number(runningNumber).rightJustified(4);
  for (const Cell& cell : m_cells)
    line += u' ' + text(cell, bull);
  // The cut comes first, so blanks left at the end by it are removed too.
  return withoutTrailingBlanks(line.left(m_longestLine));
}

// The field's own type decides, not the column's: a layout may have been saved on another list.
QString ListLines::text(const Cell& cell, const Record& bull) const {
  constexpr int dateWidth = 10;
  const QString& name = cell.field.name;
  switch (cell.field.type) {
    case FieldType::number:
      return cell.mask.format(bull.number(name), m_formats).rightJustified(cell.mask.width());
    case FieldType::date:
      return fitted(m_formats.date(bull.date(name)), dateWidth);
    case FieldType::text:  // With its leading blanks, which line up the figures that are kept as text.
      return fitted(bull.text(name), cell.field.width);
    // Leaves the switch for the general form below, which has no fixed width here.
    case FieldType::logical:
      break;
  }
  return bull.shown(name, m_formats);
}

}  // namespace vobrant

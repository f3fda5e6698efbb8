#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vobrant {

/// One bar of a chart.
struct ChartBar {
  QString label;
  double value = 0;
  QString caption;  ///< The value as the sheet wrote it, with a decimal point.

  bool operator==(const ChartBar&) const = default;
};

/// A value of a data sheet: rounded, with a decimal comma, right-aligned in `width` and whole when it is wider.
QString dataSheetCell(double value, int width, int decimals = 0);

/// The text that feeds a chart: a row of labels and a row of cells, each row beginning with an empty cell.
QString dataSheet(const QStringList& labels, const QStringList& cells);

/// One bar for each value of the sheet.
QList<ChartBar> barsOf(const QString& dataSheet);

}  // namespace vobrant

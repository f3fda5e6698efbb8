#include "ui/data_sheet.h"

#include "base/numbers.h"

#include <QRegularExpression>

namespace vobrant {

QString dataSheetCell(double value, int width, int decimals) {
  return plainNumber(value, decimals).replace('.', ',').rightJustified(width);
}

QString dataSheet(const QStringList& labels, const QStringList& cells) {
  // A label comes from a dictionary: a separator in it must not move the later labels to other bars.
  static const QRegularExpression separator("[\t\r\n]");
  QString sheet;
  for (QString label : labels)
    sheet += '\t' + label.replace(separator, " ");
  return sheet + "\r\n\t" + cells.join('\t');
}

QList<ChartBar> barsOf(const QString& dataSheet) {
  const QStringList rows = dataSheet.split("\r\n");
  const QStringList labels = rows.value(0).split('\t');
  const QStringList cells = rows.value(1).split('\t');
  QList<ChartBar> bars;
  for (qsizetype column = 1; column < cells.size(); ++column) {
    const QString caption = cells[column].trimmed().replace(',', '.');
    bars.append({labels.value(column).trimmed(), caption.toDouble(), caption});
  }
  return bars;
}

}  // namespace vobrant

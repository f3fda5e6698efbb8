/*
 * Prepares pictures, charts and profile tables as values that a layout can read. Each drawing
 * holds its own copy of the icon or chart, because it is painted only later, when the caller's
 * object may be gone.
 */
#include "report/report_values.h"

#include "ui/chart.h"

#include <QIcon>
#include <QPainter>

namespace vobrant {

QVariant reportPicture(const QIcon& picture) {
  return QVariant::fromValue(
      ReportDrawing{[picture](QPainter& painter, const QRectF& room) { picture.paint(&painter, room.toRect()); }});
}

QVariant reportChart(const Chart& chart) {
  return QVariant::fromValue(
      ReportDrawing{[chart](QPainter& painter, const QRectF& room) { paintChart(painter, room, chart); }});
}

QVariantList profileRows(const QStringList& etimorf, const QStringList& values, const QStringList& left,
                         const QStringList& right) {
  // The number of values sets the rows and the stride through `etimorf`: with 10 values, row 2
  // (from 0) reads entries 2, 12 and 22. Where another list is too short, value() gives a blank
  // text.
  const qsizetype traits = values.size();
  QVariantList rows;
  for (qsizetype trait = 0; trait < traits; ++trait) {
    rows.append(ReportValues{{"label", etimorf.value(trait)},
                             {"low", etimorf.value(traits + trait)},
                             {"high", etimorf.value(2 * traits + trait)},
                             {"value", values[trait]},
                             {"left", left.value(trait)},
                             {"right", right.value(trait)}});
  }
  return rows;
}

}  // namespace vobrant

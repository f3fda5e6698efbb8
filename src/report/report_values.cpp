#include "report/report_values.h"

#include "ui/chart.h"

#include <QIcon>
#include <QPainter>

namespace vobrant {

QVariant reportPicture(const QIcon& picture) {
  return QVariant::fromValue(ReportDrawing{[picture](QPainter& painter, const QRectF& room) {
    // As fine as the device, up to two dots for each tenth of a millimetre (some 500 to the inch).
    const QSizeF size = painter.deviceTransform().mapRect(room).size().boundedTo(room.size() * 2);
    const QPixmap dots = picture.pixmap(size.toSize(), 1.0);
    if (dots.isNull())
      return;
    QRectF target({}, QSizeF(dots.size()).scaled(room.size(), Qt::KeepAspectRatio));
    target.moveCenter(room.center());
    painter.drawPixmap(target, dots, dots.rect());
  }});
}

QVariant reportChart(const Chart& chart) {
  return QVariant::fromValue(
      ReportDrawing{[chart](QPainter& painter, const QRectF& room) { paintChart(painter, room, chart); }});
}

QVariantList profileRows(const QStringList& etimorf, const QStringList& values, const QStringList& left,
                         const QStringList& right) {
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

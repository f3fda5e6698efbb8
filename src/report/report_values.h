#pragma once

#include <QVariant>

#include <functional>

class QIcon;
class QPainter;

namespace vobrant {

struct Chart;

/// What a layout reads, by name. A value is a text (format numbers and dates first), a whole number, a flag, a
/// ReportDrawing, a list of values (QStringList, QVariantList) or further ReportValues. See docs/reports.md.
using ReportValues = QVariantMap;

/// Something that paints itself into the room that a layout gives it: `<img src="{{logo}}" width="200" height="200">`.
struct ReportDrawing {
  std::function<void(QPainter&, const QRectF&)> paint;
};

/// A ReportDrawing of an icon from Pictures, centred with its proportions kept.
QVariant reportPicture(const QIcon& picture);

/// A ReportDrawing of the chart, in lines and text.
QVariant reportChart(const Chart& chart);

/// The rows of a profile, each with `label`, `low`, `high`, `value`, `left` and `right`. `etimorf` holds the names of
/// all the traits, then their left poles, then their right poles; `left` and `right` are their bar strings.
QVariantList profileRows(const QStringList& etimorf, const QStringList& values, const QStringList& left,
                         const QStringList& right);

}  // namespace vobrant

Q_DECLARE_METATYPE(vobrant::ReportDrawing)

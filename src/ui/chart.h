#pragma once

#include "ui/chart_template.h"
#include "ui/data_sheet.h"

class QPainter;
class QRectF;

namespace vobrant {

/// A bar chart of one series: `Chart{chartTemplate("grafo_b", 2), barsOf(dataSheet(labels, cells))}`.
struct Chart {
  ChartTemplate look;
  QList<ChartBar> bars;
};

/// Paints the chart into `room`, on screen or on paper, for a white ground.
void paintChart(QPainter& painter, const QRectF& room, const Chart& chart);

}  // namespace vobrant

/*
 * Keeps a chart, repaints it when it is replaced, and reads its bars out as the accessible name,
 * since a painted chart offers no text to a screen reader.
 */
#include "ui/chart_view.h"

#include <QPainter>

namespace vobrant {

ChartView::ChartView(Chart chart, QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setChart(std::move(chart));
}

void ChartView::setChart(Chart chart) {
  m_chart = std::move(chart);
  update();
  QStringList spoken;
  for (const ChartBar& bar : m_chart.bars)
    spoken.append(bar.label + ' ' + bar.caption);
  setAccessibleName(spoken.join(", "));
}

QSize ChartView::sizeHint() const {
  return m_chart.look.size.toSize();
}

QSize ChartView::minimumSizeHint() const {
  return sizeHint() / 2;
}

void ChartView::paintEvent(QPaintEvent*) {
  constexpr int margin = 12;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRect room = rect().adjusted(margin, margin, -margin, -margin);
  Chart shown = m_chart;
  // Picks the design size that makes the scale turn textSize into the widget's font size: 600
  // pixels with sizes 15 and 20 give 450, so the scale is 4/3. The font must be set in pixels, as
  // pixelSize() is -1 otherwise.
  if (m_keepsTypeSize)
    shown.look.size = QSizeF(room.size()) * shown.look.textSize / font().pixelSize();
  paintChart(painter, room, shown);
}

}  // namespace vobrant

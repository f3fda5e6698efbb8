#include "ui/chart_view.h"

#include <QPainter>

namespace vobrant {

ChartView::ChartView(Chart chart, QWidget* parent) : QWidget(parent), m_chart(std::move(chart)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
  paintChart(painter, rect().adjusted(margin, margin, -margin, -margin), m_chart);
}

}  // namespace vobrant

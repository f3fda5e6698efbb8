#pragma once

#include "ui/chart.h"

#include <QWidget>

namespace vobrant {

/// Shows a chart on a white sheet, as large as the widget allows.
class ChartView : public QWidget {
  Q_OBJECT

public:
  explicit ChartView(Chart chart, QWidget* parent = nullptr);

  const Chart& chart() const { return m_chart; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Chart m_chart;
};

}  // namespace vobrant

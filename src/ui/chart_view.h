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
  void setChart(Chart chart);

  /// Fills the widget and writes in the type of the screen, rather than scaling the whole chart.
  void keepTypeSize() { m_keepsTypeSize = true; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Chart m_chart;
  bool m_keepsTypeSize = false;
};

}  // namespace vobrant

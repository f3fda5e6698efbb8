#pragma once

#include "cards/bar_scale.h"

#include <QWidget>

namespace vobrant::cards {

/// A stretch of a bar scale. All such widgets of one width map design pixels alike, so bars keep to their marks.
class ScaledView : public QWidget {
  Q_OBJECT

public:
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }

  /// The x of a distance from the axis, given in design pixels.
  double xOf(double designPixels) const;
  double xOfStep(int step) const { return xOf(step * BarScale::pixelsPerStep); }
};

/// The marks over a column of bars.
class ScaleView : public ScaledView {
  Q_OBJECT

public:
  explicit ScaleView(const BarScale& scale) : m_marks(scale.marks()) {}

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QStringList m_marks;
};

/// One bar over the lines of its scale, with an arrow where it is cut. The lines take the colour of the text.
class BarView : public ScaledView {
  Q_OBJECT

public:
  explicit BarView(const QString& name, bool marksCuts);

  void setBar(const Bar& bar, const QColor& colour);
  const Bar& bar() const { return m_bar; }
  const QColor& colour() const { return m_colour; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool m_marksCuts;
  Bar m_bar;
  QColor m_colour;
};

}  // namespace vobrant::cards

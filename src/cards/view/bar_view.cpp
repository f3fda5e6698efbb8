/*
 * Paints the marks of a scale and, in a widget of its own, one bar over the scale's lines.
 * Distances come in design pixels from the axis and pass through one mapping that depends only on
 * the widget's width. Setting a bar stores it and asks for a repaint, which draws lines, bar and
 * arrow in that order.
 */
#include "cards/view/bar_view.h"

#include "ui/theme.h"

#include <QPainter>

namespace vobrant::cards {
namespace {

/// The scale and, beyond its last mark, room for an arrow.
constexpr double halfSpan = BarScale::stepsPerSide * BarScale::pixelsPerStep + 14;

QColor faded(QColor colour, float opacity) {
  colour.setAlphaF(opacity);
  return colour;
}

}  // namespace

QSize ScaledView::minimumSizeHint() const {
  return {theme::scaled(this, 220), fontMetrics().height()};
}

double ScaledView::xOf(double designPixels) const {
  // The axis falls at half the width; -halfSpan gives 0 and halfSpan the full width.
  return std::round((designPixels + halfSpan) / (2 * halfSpan) * width());
}

void ScaleView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(faded(palette().color(QPalette::WindowText), 0.72F));
  for (int place = 0; place < m_marks.size(); ++place) {
    // The rectangle has no width, so the text is centred on its mark and spills over on both
    // sides.
    const QRectF centre(xOfStep(place - BarScale::stepsPerSide), 0, 0, height());
    painter.drawText(centre, Qt::AlignCenter | Qt::TextDontClip, m_marks[place]);
  }
}

BarView::BarView(const QString& name, bool marksCuts) : m_marksCuts(marksCuts) {
  setObjectName(name);
}

void BarView::setBar(const Bar& bar, const QColor& colour) {
  m_bar = bar;
  m_colour = colour;
  update();
}

void BarView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::WindowText);
  for (int step = -BarScale::stepsPerSide; step <= BarScale::stepsPerSide; ++step)
    painter.fillRect(QRectF(xOfStep(step), 0, 1, height()), faded(ink, step == 0 ? 0.6F : 0.15F));
  if (m_bar.width <= 0)
    return;

  // A widget 20 high with a font height of 15 gets min(10.4, 16.5), so a bar 10 thick.
  const double thickness = std::round(std::min(height() * 0.52, fontMetrics().height() * 1.1));
  const double top = std::round((height() - thickness) / 2);
  const QRectF bar(QPointF(xOf(m_bar.left), top), QPointF(xOf(m_bar.left + m_bar.width), top + thickness));
  painter.setPen(m_colour.darker(140));
  painter.setBrush(m_colour);
  painter.drawRect(bar);
  if (m_bar.cut == Cut::None || !m_marksCuts)
    return;

  // A cut on the left mirrors the arrow: its base lies at -148 and its tip at -159.
  const double side = m_bar.cut == Cut::Right ? 1 : -1;
  const double base = xOf(side * 148);
  const double overhang = thickness / 5;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygonF(
      {{base, top - overhang}, {xOf(side * 159), bar.center().y() + 0.5}, {base, bar.bottom() + overhang + 1}}));
}

}  // namespace vobrant::cards

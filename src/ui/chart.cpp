/*
 * Draws a bar chart in design units and leaves it to the painter's transform to fit the room.
 * paintChart() settles the scale and the size, then the constructor of ChartPainter measures the
 * texts to place the plot and the labels, and paint() draws. Grid lines and bars share heightOf(),
 * so they agree on the axis. The steps of the constructor depend on each other: labelRoom() and
 * labelsSize() read members set earlier in it.
 */
#include "ui/chart.h"

#include "ui/chart_axis.h"
#include "ui/paper_font.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vobrant {
namespace {

constexpr int labelFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;

ChartAxis axisOf(const QList<ChartBar>& bars) {
  double lowest = 0;
  double highest = 0;
  int decimals = 0;
  for (const ChartBar& bar : bars) {
    lowest = std::min(lowest, bar.value);
    highest = std::max(highest, bar.value);
    // The captions decide how fine the axis may be: "12.50" counts as two decimals, "12" as none.
    decimals = std::max(decimals, static_cast<int>(bar.caption.section('.', 1).size()));
  }
  return tidyAxis(lowest, highest, decimals);
}

/// Paints in design units, with the origin at the chart's top left corner.
class ChartPainter {
public:
  ChartPainter(QPainter& painter, const Chart& chart, QSizeF size)
      : m_painter(painter), m_chart(chart), m_axis(axisOf(chart.bars)), m_em(chart.look.textSize) {
    const QFontMetricsF metrics(paperFont(chart.look.textSize));
    const double axisWidth = std::max(metrics.horizontalAdvance(lineCaption(m_axis.firstLine)),
                                      metrics.horizontalAdvance(lineCaption(m_axis.lastLine)));
    // The room above is for the caption of the tallest bar. The bottom is provisional, since only
    // the width matters until the labels have been measured.
    m_plot = QRectF(QPointF(axisWidth + m_em, 1.8 * m_em), QPointF(size.width() - m_em / 2, size.height()));
    // Counting at least one bar avoids a division by zero for an empty chart.
    m_slot = m_plot.width() / static_cast<double>(std::max<qsizetype>(1, chart.bars.size()));

    m_labelFont = paperFont(chart.look.textSize);
    // Labels wrap at words, so it is a long word that can exceed the slot. All labels shrink
    // together, pixel by pixel; with an m_em of 15 the size goes down to 7 at the lowest, and a
    // wider word then spills over.
    while (labelsSize().width() > 0.96 * m_slot && m_labelFont.pixelSize() > m_em / 2)
      m_labelFont.setPixelSize(m_labelFont.pixelSize() - 1);
    m_labelsTop = size.height() - labelsSize().height() - m_em / 4;
    // The caption of a negative bar hangs between the plot and the labels.
    m_plot.setBottom(m_labelsTop - (m_axis.firstLine < 0 ? 1.8 : 0.6) * m_em);
  }

  void paint() {
    m_painter.setFont(paperFont(m_chart.look.textSize));
    for (int line = m_axis.firstLine; line <= m_axis.lastLine; ++line)
      paintGridLine(line);
    for (int index = 0; index < m_chart.bars.size(); ++index)
      paintBar(index);
    // The zero line comes last so that it lies over the feet of the bars.
    m_painter.setPen(QPen(theme::ink, m_em / 12));
    m_painter.drawLine(QLineF(m_plot.left(), heightOf(0), m_plot.right(), heightOf(0)));
  }

private:
  QString lineCaption(int line) const { return QString::number(line * m_axis.step, 'f', m_axis.decimals); }

  // Maps firstLine to the bottom of the plot and lastLine to its top. With step 10 and lines -1 to
  // 4, the value 15 gives (1.5 + 1) / 5 = 0.5, half the height. The two lines must differ.
  double heightOf(double value) const {
    const double share = (value / m_axis.step - m_axis.firstLine) / (m_axis.lastLine - m_axis.firstLine);
    return m_plot.bottom() - share * m_plot.height();
  }

  QSizeF labelsSize() const {
    QSizeF size(0, 0);
    // The rooms are equally wide, so the first serves for measuring each label. Its top may still
    // be unset, as only the size is used.
    for (const ChartBar& bar : m_chart.bars)
      size = size.expandedTo(QFontMetricsF(m_labelFont).boundingRect(labelRoom(0), labelFlags, bar.label).size());
    return size;
  }

  QRectF labelRoom(int index) const {
    return {m_plot.left() + (index + 0.03) * m_slot, m_labelsTop, 0.94 * m_slot, m_em};
  }

  void paintGridLine(int line) {
    const double y = heightOf(line * m_axis.step);
    m_painter.setPen(QPen(theme::line, m_em / 15));
    m_painter.drawLine(QLineF(m_plot.left(), y, m_plot.right(), y));
    m_painter.setPen(theme::mutedInk);
    m_painter.drawText(QRectF(0, y - m_em, m_plot.left() - m_em / 2, 2 * m_em),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, lineCaption(line));
  }

  void paintBar(int index) {
    const ChartBar& bar = m_chart.bars[index];
    const ChartTemplate& look = m_chart.look;
    const bool negative = bar.value < 0;
    const double centre = m_plot.left() + (index + 0.5) * m_slot;
    const double halfWidth = std::min(0.3 * m_slot, 5 * m_em);
    const double end = heightOf(bar.value);
    // A positive bar ends above the zero line, which gives the rectangle a negative height until
    // it is normalized. Colours are keyed from 1, hence index + 1, and a bar's own colour wins
    // over the one for its sign.
    m_painter.fillRect(QRectF(QPointF(centre - halfWidth, heightOf(0)), QPointF(centre + halfWidth, end)).normalized(),
                       look.barColours.value(index + 1, negative ? look.negative : look.positive));

    m_painter.setPen(theme::ink);
    m_painter.setFont(paperFont(look.textSize, QFont::Bold));
    // The caption stands beyond the end of the bar: above it for zero and more, below it for a
    // negative value.
    m_painter.drawText(QRectF(centre - m_slot / 2, negative ? end : end - 1.6 * m_em, m_slot, 1.6 * m_em),
                       Qt::AlignCenter | Qt::TextDontClip, bar.caption);
    m_painter.setFont(m_labelFont);
    m_painter.drawText(labelRoom(index), labelFlags, bar.label);
  }

  QPainter& m_painter;
  const Chart& m_chart;
  ChartAxis m_axis;
  double m_em;
  QRectF m_plot;
  double m_slot = 0;
  double m_labelsTop = 0;
  QFont m_labelFont;
};

}  // namespace

void paintChart(QPainter& painter, const QRectF& room, const Chart& chart) {
  const QSizeF design = chart.look.size;
  // The smaller ratio makes the design fit both ways; an empty room gives 0 and nothing is
  // painted.
  const double scale = std::min(room.width() / design.width(), room.height() / design.height());
  if (scale <= 0)
    return;
  // For a design of 800 by 450 in a room of 1600 by 450 the scale is 1: the chart stays 800 wide
  // and centred, or else stretches to 1600.
  const QSizeF size = chart.look.keepsProportions ? design : room.size() / scale;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(room.center());
  painter.scale(scale, scale);
  painter.translate(-size.width() / 2, -size.height() / 2);
  ChartPainter(painter, chart, size).paint();
  painter.restore();
}

}  // namespace vobrant

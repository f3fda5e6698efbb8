/*
 * Paints the images of a report's text document from their names alone. drawObject splits the name
 * at its first colon and paints a bar, a scale or one of the stored drawings. Bars and scales both
 * place their columns through placeOf, so in rooms of equal width and position a mark lines up
 * with the bar.
 */
#include "report/drawing_handler.h"

#include "report/bar_string.h"
#include "ui/paper_font.h"
#include "ui/theme.h"

#include <QPainter>

namespace vobrant {
namespace {

constexpr int columnsPerDeviation = 8;
constexpr int scaleColumns = 3 * columnsPerDeviation;
constexpr int sideColumns = scaleColumns + 1;  // A cut bar reaches one column beyond the scale.

// Column 0 is the centre and the room spans 50 columns: in a room 100 wide each takes 2, and
// column -25 falls on the left edge.
double placeOf(double column, const QRectF& room) {
  return room.center().x() + column * room.width() / (2 * sideColumns);
}

QRectF stretch(double from, double to, const QRectF& room) {
  return {QPointF(placeOf(from, room), room.top()), QPointF(placeOf(to, room), room.bottom())};
}

void paintBar(QPainter& painter, const QRectF& room, const QStringList& strings, const QColor& colour) {
  // Six background boxes, one for each deviation from -24 to 24, drawn in by one on both sides to
  // leave gaps.
  for (int column = -scaleColumns; column < scaleColumns; column += columnsPerDeviation)
    painter.fillRect(stretch(column, column + columnsPerDeviation, room).adjusted(1, 0, -1, 0), QColor(0xe9edf0));
  // A missing string reads as empty, so a bar with one half paints just that half.
  for (const BarRun& run : barRuns(strings.value(0), strings.value(1)))
    painter.fillRect(stretch(run.from, run.to, room), colour);
  // A stretch of no width, widened by one on each side, becomes the axis. It is painted last so
  // that no bar covers it.
  painter.fillRect(stretch(0, 0, room).adjusted(-1, -4, 1, 4), theme::ink);
}

void paintScale(QPainter& painter, const QRectF& room, const QStringList& marks, const QColor& colour) {
  painter.setPen(colour);
  painter.setFont(paperFont(qRound(0.85 * room.height())));
  // Seven marks give a step of 48 / 6 = 8 columns, one deviation. The lower limit of 1 avoids
  // dividing by zero for a single mark, which then stands at -24.
  const double step = 2.0 * scaleColumns / static_cast<double>(std::max<qsizetype>(1, marks.size() - 1));
  for (int mark = 0; mark < marks.size(); ++mark) {
    const double column = mark * step - scaleColumns;
    painter.drawText(stretch(column - 4, column + 4, room), Qt::AlignCenter | Qt::TextDontClip, marks[mark]);
  }
}

}  // namespace

DrawingHandler::DrawingHandler(QList<ReportDrawing> drawings, QObject* parent)
    : QObject(parent), m_drawings(std::move(drawings)) {}

QSizeF DrawingHandler::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const QTextImageFormat image = format.toImageFormat();
  return {image.width(), image.height()};
}

void DrawingHandler::drawObject(QPainter* painter, const QRectF& room, QTextDocument*, int, const QTextFormat& format) {
  const QString source = format.toImageFormat().name();
  const QString kind = source.section(':', 0, 0);
  const QString content = source.section(':', 1);
  painter->save();
  // Unknown kinds paint nothing. An index out of range yields a default drawing, and one without a
  // paint function is skipped.
  if (kind == "bar")
    paintBar(*painter, room, content.split('|'), format.foreground().color());
  else if (kind == "scale")
    paintScale(*painter, room, content.split('|', Qt::SkipEmptyParts), format.foreground().color());
  else if (const ReportDrawing drawing = m_drawings.value(content.toInt()); kind == "drawing" && drawing.paint)
    drawing.paint(*painter, room);
  painter->restore();
}

}  // namespace vobrant

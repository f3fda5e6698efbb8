#pragma once

#include "report/report_values.h"

#include <QObject>
#include <QTextObjectInterface>

namespace vobrant {

/// Paints the images of a layout: `drawing:N`, `bar:left|right` and `scale:-3|-2|…`. No image is ever read from a file.
class DrawingHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  DrawingHandler(QList<ReportDrawing> drawings, QObject* parent);

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& room, QTextDocument* document, int position,
                  const QTextFormat& format) override;

private:
  QList<ReportDrawing> m_drawings;
};

}  // namespace vobrant

/*
 * Draws texts into given rectangles and collects those that do not fit. The destructor stores the
 * list as a dynamic property of the widget, so the readers below see it only once the painter is
 * gone.
 */
#include "ui/text_painter.h"

#include <QWidget>

namespace vobrant {
namespace {

constexpr const char* cutProperty = "cutTexts";

}  // namespace

TextPainter::TextPainter(QWidget* widget) : QPainter(widget), m_widget(widget) {}

// Setting an invalid variant removes the property, so a painting that cuts nothing clears the note
// of an earlier one.
TextPainter::~TextPainter() {
  // Most paintings cut nothing and leave no note to keep.
  if (!m_cut.isEmpty() || m_widget->property(cutProperty).isValid())
    m_widget->setProperty(cutProperty, m_cut.isEmpty() ? QVariant() : QVariant(m_cut));
}

void TextPainter::drawFitted(const QRect& room, int flags, const QString& text) {
  if ((flags & Qt::TextWordWrap) != 0) {
    // Wrapped text is measured, not elided: what overflows is noted whole and clipped at the edge.
    const QRect needed = fontMetrics().boundingRect(room, flags, text);
    if (needed.width() > room.width() || needed.height() > room.height())
      m_cut << text;
    save();
    setClipRect(room, Qt::IntersectClip);
    drawText(room, flags, text);
    restore();
    return;
  }
  const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, room.width());
  if (shown != text)
    m_cut << text;
  drawText(room, flags, shown);
}

QStringList cutTexts(const QWidget& widget) {
  return widget.property(cutProperty).toStringList();
}

void forgetCutTexts(QWidget& widget) {
  widget.setProperty(cutProperty, QVariant());
}

}  // namespace vobrant

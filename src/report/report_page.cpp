/*
 * Lays out one sheet as two text documents, body and footer, and paints them at the size asked
 * for. The footer is measured first; the body gets the height that remains and is reduced if it
 * needs more. Painting only scales the finished layout, so lines break at the same places on
 * screen and on paper.
 */
#include "report/report_page.h"

#include "report/drawing_handler.h"
#include "ui/paper_font.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace vobrant {
namespace {

// In tenths of a millimetre: 11 mm on each side leave 1880 of a portrait sheet's 2100.
constexpr double margin = 110;
constexpr double gapAboveFooter = 16;
constexpr int textSize = 24;

/// The document has no paint device and its type is sized in pixels, so no resolution enters into its layout.
std::unique_ptr<QTextDocument> laidOut(const QString& html, const FilledLayout& layout, double width) {
  auto document = std::make_unique<QTextDocument>();
  document->setUndoRedoEnabled(false);
  // Layout stays off until font, style sheet, text and width are set, so that it is not repeated
  // for each of them.
  document->setLayoutEnabled(false);
  document->setUseDesignMetrics(true);
  document->setDocumentMargin(0);
  document->setDefaultFont(paperFont(textSize));
  // Must come before setHtml(), for a default style sheet does not affect text already in the
  // document.
  document->setDefaultStyleSheet(layout.styleSheet);
  document->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                              new DrawingHandler(layout.drawings, document.get()));
  document->setHtml("<body>" + html + "</body>");
  document->setTextWidth(width);
  document->setLayoutEnabled(true);
  return document;
}

/// The scale at which the document fits the room. It is laid out wider to match, so that it still spans the sheet.
double reduceToFit(QTextDocument& document, QSizeF room) {
  const auto fittingScale = [&] {
    return std::min({1.0, room.width() / document.size().width(), room.height() / document.size().height()});
  };
  // A wider layout wraps less and may need far less height, so a large reduction is approached in steps.
  constexpr double largestStep = 0.95;
  // A document twice too tall fits at 0.5, but the first step goes only to 0.95 and widens it from
  // 1880 to about 1979 before measuring again. One that fits at 0.97 gets there at once. The loop
  // ends when the scale is within 0.005 of fitting, or at about a tenth.
  for (double scale = 1; fittingScale() < scale - 0.005 && scale > 0.1;) {
    scale = std::max(fittingScale(), scale * largestStep);
    document.setTextWidth(room.width() / scale);
  }
  // Measured afresh, since the loop may stop at a scale slightly larger than the one that fits the
  // final width.
  return fittingScale();
}

void draw(QPainter& painter, const QTextDocument& document, QPointF corner, double scale) {
  QAbstractTextDocumentLayout::PaintContext context;
  // The context starts with the application's palette, which under a dark theme would print light
  // text.
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.save();
  painter.translate(corner);
  painter.scale(scale, scale);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace

QSizeF sheetSize(QPageLayout::Orientation orientation) {
  return orientation == QPageLayout::Portrait ? QSizeF(2100, 2970) : QSizeF(2970, 2100);
}

double printedWidth(QPageLayout::Orientation orientation) {
  return sheetSize(orientation).width() - 2 * margin;
}

QPageLayout::Orientation orientationOf(const FilledLayout& layout) {
  return layout.html.contains("<landscape/>") ? QPageLayout::Landscape : QPageLayout::Portrait;
}

ReportPage::ReportPage(const FilledLayout& layout) : m_orientation(orientationOf(layout)) {
  const double width = printedWidth(m_orientation);
  // Both marks are removed before the split, so that each half holds only its own content.
  const QString html = QString(layout.html).remove("<landscape/>").remove("</footer>");
  m_body = laidOut(html.section("<footer>", 0, 0), layout, width);
  m_footer = laidOut(html.section("<footer>", 1), layout, width);

  const double height = sheetSize(m_orientation).height() - 2 * margin - m_footer->size().height() - gapAboveFooter;
  // Taken before the reduction, which changes the width and thereby the height of the body. A body
  // 300 units too tall gives -300.
  m_spareHeight = height - m_body->size().height();
  m_reduction = reduceToFit(*m_body, {width, height});
}

void ReportPage::paint(QPainter& painter, const QRectF& sheet) const {
  const QSizeF size = sheetSize(m_orientation);
  // The smaller ratio keeps the proportions and the whole sheet visible when `sheet` is not shaped
  // like A4.
  const double scale = std::min(sheet.width() / size.width(), sheet.height() / size.height());
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.translate(sheet.topLeft());
  painter.scale(scale, scale);
  draw(painter, *m_body, {margin, margin}, m_reduction);
  // The footer is never reduced and stands on the bottom margin, whatever the height of the body.
  draw(painter, *m_footer, {margin, size.height() - margin - m_footer->size().height()}, 1);
  painter.restore();
}

}  // namespace vobrant

/*
 * Sends report pages to a paged device, a PDF file or an image. Pages are laid out one at a time,
 * just before they are painted, and failures are reported to the caller.
 */
#include "report/report_output.h"

#include "base/failure.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace vobrant {

bool paintPages(const Report& report, QPagedPaintDevice& device, int first, int last) {
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  const int step = first <= last ? 1 : -1;
  // Compares with `!=` because the count may run down: 3 to 1 paints 3, 2, 1 and stops at 0.
  // Beginning the painter already opens the first sheet, so newPage() comes only between pages.
  for (int index = first; index != last + step; index += step) {
    if (index != first && !device.newPage())
      return false;
    report.page(index).paint(painter, QRectF(0, 0, device.width(), device.height()));
  }
  return painter.end();
}

void writePdf(const Report& report, const QString& path) {
  QSaveFile file(path);
  bool written = report.pageCount() > 0 && file.open(QIODevice::WriteOnly);
  if (written) {
    QPdfWriter pdf(&file);
    pdf.setTitle(report.name());
    // Without margins the device measures the whole sheet; ReportPage leaves its own.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), report.orientation(), {}));
    written = paintPages(report, pdf, 0, report.pageCount() - 1);
  }
  // Without commit() the QSaveFile discards what was written, so an earlier file survives.
  if (!written || !file.commit())
    throw Failure("Impossibile scrivere " + path);
}

QImage pageImage(const Report& report, int index, int dotsPerInch) {
  // An inch is 254 tenths of a millimetre: 2100 units at 96 dots per inch give 794 pixels.
  QImage image((sheetSize(report.orientation()) * dotsPerInch / 254).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  report.page(index).paint(painter, image.rect());
  return image;
}

}  // namespace vobrant

#pragma once

#include "report/report_layout.h"

#include <QPageLayout>
#include <QTextDocument>

#include <memory>

namespace vobrant {

/// The size of an A4 sheet in tenths of a millimetre, the unit in which pages are laid out on every device.
QSizeF sheetSize(QPageLayout::Orientation orientation);

/// The width within the margins of a sheet.
double printedWidth(QPageLayout::Orientation orientation);

/// Portrait, unless the layout says `<landscape/>`.
QPageLayout::Orientation orientationOf(const FilledLayout& layout);

/// One laid-out sheet. Content that is too tall or too wide for it is reduced until it fits, never cut.
class ReportPage {
public:
  explicit ReportPage(const FilledLayout& layout);

  /// The height that the content leaves free at its full size; negative when it had to be reduced.
  double spareHeight() const { return m_spareHeight; }

  /// Paints the sheet, margins included, onto `sheet`.
  void paint(QPainter& painter, const QRectF& sheet) const;

private:
  QPageLayout::Orientation m_orientation;
  std::unique_ptr<QTextDocument> m_body;
  std::unique_ptr<QTextDocument> m_footer;
  double m_spareHeight = 0;
  double m_reduction = 1;
};

}  // namespace vobrant

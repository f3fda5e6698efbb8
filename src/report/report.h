#pragma once

#include "report/report_page.h"

namespace vobrant {

/// The rows of a paged report. They are asked for one page at a time, for as long as the report lives.
struct ReportRows {
  int count = 0;
  /// Row `index` (from 0), as the layout's `{{#rows}}` section reads it. All rows must print equally tall.
  std::function<ReportValues(int index)> row;
  /// The characters of the longest fixed-pitch line, headers and footers included: the type shrinks until it fits.
  int longestLine = 0;
};

/// A layout with its values: a cheap value that lays out a page only when asked for it. See docs/reports.md.
class Report {
public:
  /// One page, whose rows are spaced so that they fill it.
  static Report card(const ReportLayout& layout, const ReportValues& values);
  /// One such page for each bull; none for none.
  static Report cards(const ReportLayout& layout, const QList<ReportValues>& bulls);
  /// As many pages as the rows need, and at least one. Beside `values` the layout reads `rows`, `page`, `pages` and
  /// `lastPage`.
  static Report paged(const ReportLayout& layout, const ReportValues& values, const ReportRows& rows);

  const QString& name() const { return m_name; }
  QPageLayout::Orientation orientation() const { return m_orientation; }
  int pageCount() const { return m_pageCount; }

  /// Lays out page `index` (from 0).
  ReportPage page(int index) const { return m_page(index); }

private:
  Report(QString name, QPageLayout::Orientation orientation, int pageCount, std::function<ReportPage(int)> page);

  QString m_name;
  QPageLayout::Orientation m_orientation;
  int m_pageCount;
  std::function<ReportPage(int)> m_page;
};

}  // namespace vobrant

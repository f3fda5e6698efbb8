/*
 * Turns layouts and values into reports whose pages are built when asked for. Cards give each bull
 * one page, and cardPage widens the row spacing to fill it. A paged report goes through
 * Pagination, which measures trial pages in its constructor and then serves as the page function
 * itself. Both fill their layouts through the same helper, which adds the spacing and the type
 * size.
 */
#include "report/report.h"

#include "ui/paper_font.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vobrant {
namespace {

// The style sheet reads `air`, the padding above and below a row, and `pitch`, the size of fixed-pitch type.
constexpr int leastAir = 1;
constexpr int usualAir = 4;
constexpr int mostAir = 16;
constexpr int largestPitch = 38;
constexpr int largestLandscapePitch = 30;  // The sheet is shorter, and is to hold as many lines.

FilledLayout filled(const ReportLayout& layout, ReportValues values, int air, int pitch = largestPitch) {
  values.insert({{"air", air}, {"pitch", pitch}});
  return layout.filled(values);
}

ReportPage cardPage(const ReportLayout& layout, const ReportValues& values) {
  // If even the tightest rows leave nothing to spare, no other spacing can help, so this page is
  // used as it is.
  ReportPage tight(filled(layout, values, leastAir));
  if (tight.spareHeight() <= 0)
    return tight;
  ReportPage airy(filled(layout, values, mostAir));
  if (airy.spareHeight() >= 0)
    return airy;
  // The first spacing that overfills the page is taken: the slight reduction makes the page end at its foot.
  const double share = tight.spareHeight() / (tight.spareHeight() - airy.spareHeight());
  // With 20 to spare at an air of 1 and -60 at 16, the share is 0.25; 0.25 * 15 = 3.75 rounds up
  // to 4, and the air is 5.
  return ReportPage(filled(layout, values, leastAir + static_cast<int>(std::ceil(share * (mostAir - leastAir)))));
}

int pitchFor(int characters, double width) {
  QFont font = paperFont(largestPitch);
  font.setFamilies({"DejaVu Sans Mono", "monospace"});
  // In fixed-pitch type a row of zeros is as wide as any line of that length. The size stops at
  // one pixel, even if the line is still too wide.
  while (font.pixelSize() > 1 && QFontMetricsF(font).horizontalAdvance(QString(characters, '0')) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font.pixelSize();
}

/// Finds by trial how many rows a page holds, and fills any one page without touching the rows of the others.
class Pagination {
public:
  Pagination(ReportLayout layout, ReportValues values, ReportRows rows)
      : m_layout(std::move(layout)), m_values(std::move(values)), m_rows(std::move(rows)) {
    // A page without rows shows the orientation. It must be known first, since the printed width
    // and then the pitch depend on it.
    m_orientation = orientationOf(filledWith({}, 0, false));
    m_pitch = pitchFor(m_rows.longestLine, printedWidth(m_orientation));
    if (m_orientation == QPageLayout::Landscape)
      m_pitch = std::min(m_pitch, largestLandscapePitch);
    // Without rows there is no first row to measure, and the report keeps its single page.
    if (m_rows.count == 0)
      return;

    constexpr int trialRows = 10;
    // The first row stands in for all the others, so the counts rest on rows of equal height.
    const QVariant row = m_rows.row(0);
    const auto spareHeight = [&](int count, bool last) {
      return ReportPage(filledWith(QVariantList(count, row), 0, last)).spareHeight();
    };
    const double spare = spareHeight(1, false);
    // Ten more rows show the height of one: 600 to spare with one row and 400 with eleven make 20.
    // The lower limit keeps the later division away from zero.
    const double rowHeight = std::max(1.0, (spare - spareHeight(1 + trialRows, false)) / trialRows);
    // The added 1 is the row already on the trial page: 600 to spare at 20 a row holds 31. At
    // least one row is granted, so that paging moves on.
    const auto rowsWithin = [&](double height) { return std::max(1, 1 + static_cast<int>(height / rowHeight)); };
    m_rowsPerPage = rowsWithin(spare);
    // The last page is measured apart because its closing lines take room. With 100 rows, 31 to a
    // page and 25 on the last, 75 come before it and need 3 pages, which makes 4 in all.
    const int beforeLastPage = std::max(0, m_rows.count - rowsWithin(spareHeight(1, true)));
    m_pageCount = 1 + (beforeLastPage + m_rowsPerPage - 1) / m_rowsPerPage;
  }

  QPageLayout::Orientation orientation() const { return m_orientation; }
  int pageCount() const { return m_pageCount; }

  ReportPage operator()(int index) const {
    // The closing lines never stand alone: the last row goes with them.
    const auto firstRowOf = [&](int page) { return std::min(page * m_rowsPerPage, std::max(0, m_rows.count - 1)); };
    const bool last = index == m_pageCount - 1;
    QVariantList rows;
    // A page ends where the next begins. With 31 rows, 31 to a page and two pages, the second
    // starts at row 30 instead of 31, so the first gives up its last row.
    for (int row = firstRowOf(index); row < (last ? m_rows.count : firstRowOf(index + 1)); ++row)
      rows.append(m_rows.row(row));
    return ReportPage(filledWith(rows, index, last));
  }

private:
  FilledLayout filledWith(const QVariantList& rows, int index, bool last) const {
    // Works on a copy, so the values of one page never reach another. During the trials the page
    // count is still 1.
    ReportValues values = m_values;
    values.insert({{"rows", rows}, {"page", index + 1}, {"pages", m_pageCount}, {"lastPage", last}});
    return filled(m_layout, values, usualAir, m_pitch);
  }

  ReportLayout m_layout;
  ReportValues m_values;
  ReportRows m_rows;
  QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
  int m_pitch = largestPitch;
  int m_rowsPerPage = 1;
  int m_pageCount = 1;
};

}  // namespace

Report::Report(QString name, QPageLayout::Orientation orientation, int pageCount, std::function<ReportPage(int)> page)
    : m_name(std::move(name)), m_orientation(orientation), m_pageCount(pageCount), m_page(std::move(page)) {}

Report Report::card(const ReportLayout& layout, const ReportValues& values) {
  return cards(layout, {values});
}

Report Report::cards(const ReportLayout& layout, const QList<ReportValues>& bulls) {
  // The first bull's page sets the orientation for all. The function keeps its own copies of
  // layout and bulls, so the report does not depend on the arguments.
  return {layout.name(), orientationOf(filled(layout, bulls.value(0), usualAir)), static_cast<int>(bulls.size()),
          [layout, bulls](int index) { return cardPage(layout, bulls.value(index)); }};
}

Report Report::paged(const ReportLayout& layout, const ReportValues& values, const ReportRows& rows) {
  const Pagination pages(layout, values, rows);
  return {layout.name(), pages.orientation(), pages.pageCount(), pages};
}

}  // namespace vobrant

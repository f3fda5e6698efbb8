/*
 * Shows the sheets of a report in one scrolling column. Changes of zoom and fit end in setScale,
 * which resets the scroll ranges and restores the place; scrolling ends in scrollContentsBy, which
 * works out the current page. Both emit changed. Painting starts at the first sheet in sight and
 * takes its pages from a small cache.
 */
#include "report/page_view.h"

#include "base/failure.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace vobrant {
namespace {

constexpr int gap = 16;
constexpr std::array zoomSteps{25, 35, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int largestFittedZoom = 140;

}  // namespace

PageView::PageView(Report report, QWidget* parent) : QAbstractScrollArea(parent), m_report(std::move(report)) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // Or fitting the width would make it come and go.
  verticalScrollBar()->setSingleStep(40);
  horizontalScrollBar()->setSingleStep(40);
  // Laying out the first page now lets a Failure reach the caller, where paintSheet would catch
  // it.
  if (m_report.pageCount() > 0)
    laidOut(0);
}

void PageView::showPage(int index) {
  // The inner limit keeps the upper bound at 0 for a report without pages, as clamp needs bounds
  // in order.
  index = std::clamp(index, 0, std::max(0, m_report.pageCount() - 1));
  // Moving the bar runs scrollContentsBy, which may settle on another page, so the wanted one is
  // set afterwards.
  verticalScrollBar()->setValue(index * pagePitch());
  m_currentPage = index;  // The last sheets cannot always be scrolled to the top.
  Q_EMIT changed();
}

int PageView::zoom() const {
  return qRound(100 * m_scale / lifeSize());
}

void PageView::setFit(Fit fit) {
  m_fit = fit;
  const QSizeF paper = sheetSize(m_report.orientation());
  // The lower limit keeps the scale above zero when the window is smaller than its margins.
  const QSizeF room = (viewport()->size() - QSize(2 * gap, 2 * gap)).expandedTo({100, 100});
  const double byWidth = std::min(room.width() / paper.width(), lifeSize() * largestFittedZoom / 100);
  const double byHeight = room.height() / paper.height();
  // Without a fit the same scale is set again, because a resize still changes the scroll ranges.
  setScale(fit == Fit::none ? m_scale : fit == Fit::width ? byWidth : std::min(byWidth, byHeight));
}

void PageView::zoomIn() {
  // Takes the first step above the present zoom: 100 and a fitted 110 both go to 125, and 400
  // stays.
  if (const auto step = std::ranges::upper_bound(zoomSteps, zoom()); step != zoomSteps.end())
    setZoom(*step);
}

void PageView::zoomOut() {
  // Takes the last step below the present zoom: 110 goes to 100 and 100 to 75, while 25 stays.
  if (const auto step = std::ranges::lower_bound(zoomSteps, zoom()); step != zoomSteps.begin())
    setZoom(*std::prev(step));
}

void PageView::setZoom(int zoom) {
  m_fit = Fit::none;
  setScale(lifeSize() * zoom / 100);
}

void PageView::setScale(double scale) {
  QScrollBar& down = *verticalScrollBar();
  QScrollBar& across = *horizontalScrollBar();
  // The place is kept in pages, and must be read before m_scale changes the pitch: 750 at a pitch
  // of 500 is 1.5 pages, which becomes 1200 at a pitch of 800.
  const double pagesAbove = static_cast<double>(down.value()) / pagePitch();
  const int page = m_currentPage;
  m_scale = scale;
  // Each sheet brings one gap and a last one closes the column. When all of it fits, the maximum
  // would be negative and Qt raises it to 0.
  down.setRange(0, m_report.pageCount() * pagePitch() + gap - viewport()->height());
  down.setPageStep(viewport()->height() - gap);
  down.setValue(qRound(pagesAbove * pagePitch()));
  across.setRange(0, sheet().width() + 2 * gap - viewport()->width());
  across.setPageStep(viewport()->width());
  across.setValue(across.maximum() / 2);
  // The new range and value may have moved the current page through scrollContentsBy, so the
  // earlier one is put back.
  if (m_currentPage != page)
    showPage(page);
  viewport()->update();
  Q_EMIT changed();
}

double PageView::lifeSize() const {
  // An inch has 254 tenths of a millimetre, so 96 dots to the inch give about 0.378 pixels to
  // each.
  return logicalDpiX() / 254.0;
}

QSize PageView::sheet() const {
  return (sheetSize(m_report.orientation()) * m_scale).toSize();
}

int PageView::pagePitch() const {
  return sheet().height() + gap;
}

const ReportPage& PageView::laidOut(int index) {
  // The cache holds twelve pages and drops those least recently used, so the reference is good
  // only until a later insertion. A page that throws is not stored and is tried again at the next
  // painting.
  if (!m_pages.contains(index))
    m_pages.insert(index, new ReportPage(m_report.page(index)));
  return *m_pages[index];
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(0x8c959f));
  const int top = verticalScrollBar()->value();
  const int left = std::max(gap, (viewport()->width() - sheet().width()) / 2) - horizontalScrollBar()->value();
  // Division finds the first sheet in sight: 1300 at a pitch of 500 starts with index 2.
  for (int index = top / pagePitch(); index < m_report.pageCount(); ++index) {
    const QRect place(QPoint(left, gap + index * pagePitch() - top), sheet());
    if (place.top() >= viewport()->height())
      break;
    paintSheet(painter, index, place);
  }
}

void PageView::paintSheet(QPainter& painter, int index, const QRect& place) {
  painter.fillRect(place.translated(2, 2), QColor(0, 0, 0, 50));
  painter.fillRect(place, Qt::white);
  try {
    laidOut(index).paint(painter, place);
  } catch (const Failure& failure) {
    // No message box can open while painting: the sheet itself says what failed.
    painter.setPen(Qt::darkRed);
    painter.drawText(place, Qt::AlignHCenter | Qt::TextWordWrap, '\n' + failure.message());
  }
}

void PageView::resizeEvent(QResizeEvent*) {
  setFit(m_fit);
}

void PageView::scrollContentsBy(int, int) {
  const QScrollBar& down = *verticalScrollBar();
  // A value of 0 can also be the maximum, when nothing needs scrolling; that does not count as the
  // end.
  const bool atEnd = down.value() > 0 && down.value() == down.maximum();
  // The page is judged half a window below the top, or half a pitch if that is less: with a pitch
  // of 500 and a window of 900, a value of 300 reads at 550, on page 1.
  const int reading = down.value() + std::min(viewport()->height(), pagePitch()) / 2;
  m_currentPage = std::max(0, atEnd ? m_report.pageCount() - 1 : reading / pagePitch());
  viewport()->update();
  Q_EMIT changed();
}

void PageView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      return showPage(0);
    case Qt::Key_End:
      // Without pages this passes -1, which showPage raises to 0.
      return showPage(m_report.pageCount() - 1);
    case Qt::Key_Plus:
      return zoomIn();
    case Qt::Key_Minus:
      return zoomOut();
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
}

void PageView::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier))
    QAbstractScrollArea::wheelEvent(event);
  else if (event->angleDelta().y() > 0)
    zoomIn();
  else if (event->angleDelta().y() < 0)
    zoomOut();
}

}  // namespace vobrant

#pragma once

#include "report/report.h"

#include <QAbstractScrollArea>
#include <QCache>

namespace vobrant {

/// The sheets of a report, one below the other. Only those in sight are laid out and painted.
class PageView : public QAbstractScrollArea {
  Q_OBJECT

public:
  enum class Fit { none, width, page };

  /// Throws Failure when the first page cannot be laid out.
  explicit PageView(Report report, QWidget* parent = nullptr);

  const Report& report() const { return m_report; }

  /// Counted from 0.
  int currentPage() const { return m_currentPage; }
  void showPage(int index);

  /// Per cent of the paper's size.
  int zoom() const;
  Fit fit() const { return m_fit; }
  void setFit(Fit fit);
  void zoomIn();
  void zoomOut();

Q_SIGNALS:
  /// The current page or the zoom has changed.
  void changed();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  void setZoom(int zoom);
  void setScale(double scale);
  double lifeSize() const;
  QSize sheet() const;
  int pagePitch() const;
  void paintSheet(QPainter& painter, int index, const QRect& place);
  const ReportPage& laidOut(int index);

  Report m_report;
  QCache<int, ReportPage> m_pages{12};
  Fit m_fit = Fit::width;
  double m_scale = 0.4;  ///< Pixels to a tenth of a millimetre.
  int m_currentPage = 0;
};

}  // namespace vobrant

/*
 * Shows a report on screen with controls for paging, zooming and printing. The PageView holds the
 * current page, the zoom and the report; buttons and number box only send it requests. Its
 * `changed` signal leads to `refresh`, which brings the controls back in line, so a change made
 * within the view reaches them in the same way.
 */
#include "report/report_preview.h"

#include "report/page_view.h"
#include "report/report_printing.h"
#include "ui/controls.h"
#include "ui/screen.h"

#include <QSpinBox>

namespace vobrant {
namespace {

class ReportPreview : public Screen {
public:
  ReportPreview(Shell& shell, const Report& report)
      : Screen(shell, "anteprima", Kind::page), m_pages(new PageView(report, this)) {
    const Dictionary texts = workspace().generalDictionary();
    setCaption(texts.text("anteprimao01", "Anteprima di Stampa"));
    m_pages->setObjectName("pages");

    const QString pageCaption = texts.text("anteprimao02", "Pagina");
    m_pageNumber->setObjectName("page");
    m_pageNumber->setAccessibleName(pageCaption);
    // A report without pages gets the range 0 to 0 and reads "0 / 0"; a fixed minimum of 1 would
    // make it "1 / 0".
    m_pageNumber->setRange(std::min(1, report.pageCount()), report.pageCount());
    m_pageNumber->setSuffix(QString(" / %1").arg(report.pageCount()));
    m_pageNumber->setButtonSymbols(QSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignCenter);
    // Typing 12 would otherwise go to page 1 on the way; now the number counts once it is entered
    // or the box loses the focus.
    m_pageNumber->setKeyboardTracking(false);
    // The step needs no range check here, because `refresh` disables this button on the first page
    // and the next one on the last.
    m_previous = pictureButton("previous", "arw01up.ico", texts.tip("anteprimai01", "Pagina precedente"),
                               [this] { m_pages->showPage(m_pages->currentPage() - 1); });
    m_next = pictureButton("next", "arw01dn.ico", texts.tip("anteprimai02", "Pagina successiva"),
                           [this] { m_pages->showPage(m_pages->currentPage() + 1); });

    auto* zoomOut =
        pictureButton("zoomOut", "zoom_out.ico", texts.tip("anteprimai03", "Riduci"), [this] { m_pages->zoomOut(); });
    auto* zoomIn =
        pictureButton("zoomIn", "zoom_in.ico", texts.tip("anteprimai04", "Ingrandisci"), [this] { m_pages->zoomIn(); });
    // Switches between whole page and page width; from any other state it goes to the whole page
    // first.
    auto* fit = pictureButton("fit", "zoom_page.ico", texts.tip("anteprimai05", "Pagina intera o larghezza pagina"),
                              [this] { m_pages->setFit(m_pages->fit() == Fit::page ? Fit::width : Fit::page); });
    auto* print = pictureButton("print", "print.bmp", texts.tip("anteprimai06", "Stampa"),
                                [this] { printReport(this->shell().desktop, m_pages->report()); });
    m_zoom->setAlignment(Qt::AlignCenter);
    m_zoom->setMinimumWidth(theme::scaled(this, 52));

    body()->addLayout(column({{m_pages, 1},
                              row({makeLabel("pageCaption", pageCaption, Role::muted), m_previous, m_pageNumber, m_next,
                                   Stretch{}, zoomOut, m_zoom, zoomIn, fit, Stretch{}, print, exitButton("exit")})}));

    // The box counts pages from 1, the PageView from 0.
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int number) { m_pages->showPage(number - 1); });
    connect(m_pages, &PageView::changed, this, &ReportPreview::refresh);
    // The view was built before its signal was connected, so the first state has to be fetched by
    // hand.
    refresh();
  }

protected:
  void activated() override { m_pages->setFocus(); }

private:
  using Fit = PageView::Fit;

  void refresh() {
    const int page = m_pages->currentPage();
    // Without the blocker, setValue() would send the page that the view has just reported back to
    // it as a new request.
    const QSignalBlocker notTheUser(m_pageNumber);
    m_pageNumber->setValue(page + 1);
    m_previous->setEnabled(page > 0);
    // `page` counts from 0: in a report of 5 pages the last is 4, and 4 + 1 < 5 is false.
    m_next->setEnabled(page + 1 < m_pages->report().pageCount());
    // Only a "%" followed by a digit is a place marker, so the last one is printed as it is.
    m_zoom->setText(QString("%1%").arg(m_pages->zoom()));
  }

  PageView* m_pages;
  QSpinBox* m_pageNumber = new QSpinBox;
  QLabel* m_zoom = makeLabel("zoom");
  QPushButton* m_previous;
  QPushButton* m_next;
};

}  // namespace

// The screen stack takes over the new screen, and `then` with it.
void previewReport(Shell& shell, const Report& report, Then then) {
  shell.screens.open(std::make_unique<ReportPreview>(shell, report), std::move(then));
}

}  // namespace vobrant

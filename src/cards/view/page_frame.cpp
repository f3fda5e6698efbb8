#include "cards/view/page_frame.h"

#include "cards/view/block_view.h"
#include "ui/controls.h"

#include <QMouseEvent>
#include <QScrollArea>

namespace vobrant::cards {

PageFrame::PageFrame(const std::vector<Page>& pages, Binder& binder) : m_binder(binder) {
  setObjectName("pf");
  for (const Page& page : pages) {
    // Our own texts always fit; a release may bring longer ones, and then the page scrolls instead of cutting them.
    auto* area = new QScrollArea;
    area->setObjectName(page.name);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(makeBlock(page.content, binder));
    const int index = addTab(area, buttonText(page.caption.text(binder.texts())));
    m_opens.push_back(page.opens);
    if (page.isEnabled)
      binder.onBull([this, index, rule = page.isEnabled](const Bull& bull) { enablePage(index, rule(bull)); });
  }
  // Queued, so that the tab has come to the front before its window covers the card.
  connect(this, &QTabWidget::tabBarClicked, this, &PageFrame::openFrom, Qt::QueuedConnection);
}

void PageFrame::enablePage(int index, bool isEnabled) {
  if (isTabEnabled(index) == isEnabled)
    return;
  const int front = currentIndex();
  setTabEnabled(index, isEnabled);
  setCurrentIndex(front);
}

void PageFrame::openFrom(int index) {
  if (isTabEnabled(index) && m_opens[index])
    m_binder.open(m_opens[index]);
}

void PageFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (currentWidget()->geometry().contains(currentWidget()->parentWidget()->mapFrom(this, event->pos())))
    openFrom(currentIndex());
}

}  // namespace vobrant::cards

#include "cards/view/page_frame.h"

#include "cards/view/block_view.h"
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>

namespace vobrant::cards {
namespace {

/// Tells which of its events were the user's choice of a tab.
class PageTabs : public QTabBar {
public:
  using Choose = std::function<void(const std::function<int()>& choice)>;

  explicit PageTabs(Choose choose) : m_choose(std::move(choose)) {}

protected:
  bool event(QEvent* event) override {
    // A click, an arrow key or an access key: each chooses one tab at most. A turn of the wheel is not a choice: it
    // runs along the tabs, and would stop at every page that opens a window on its way to the one wanted.
    int named = -1;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
          named = tabAt(press->position().toPoint());
        break;
      }
      case QEvent::KeyPress:
      case QEvent::Shortcut:
        break;
      default:
        return QTabBar::event(event);
    }
    bool handled = false;
    m_choose([&] {
      handled = QTabBar::event(event);
      // The bar takes an access key only for the tab that it names, which is then in front, also when it was already.
      if (handled && event->type() == QEvent::Shortcut)
        named = currentIndex();
      return named;
    });
    return handled;
  }

private:
  Choose m_choose;
};

}  // namespace

PageFrame::PageFrame(const std::vector<Page>& pages, Binder& binder) : m_binder(binder) {
  setObjectName("pf");
  setTabBar(new PageTabs([this](const std::function<int()>& choice) { choose(choice); }));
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
}

void PageFrame::enablePage(int index, bool isEnabled) {
  if (isTabEnabled(index) == isEnabled)
    return;
  const int front = currentIndex();
  setTabEnabled(index, isEnabled);
  setCurrentIndex(front);
}

void PageFrame::choose(const std::function<int()>& choice) {
  const int before = currentIndex();
  const int named = choice();
  const int after = currentIndex();
  // A click on the tab in front, or its access key, chooses its page again.
  if (after != before || named == after) {
    // Queued, so that the tab has come to the front before its window covers the card.
    QMetaObject::invokeMethod(
        this, [this, after] { openFrom(after); }, Qt::QueuedConnection);
  }
}

void PageFrame::openFrom(int index) {
  if (index >= 0 && isTabEnabled(index) && m_opens[index])
    m_binder.open(m_opens[index]);
}

void PageFrame::keyPressEvent(QKeyEvent* event) {
  // Control and Tab, or Control and Page Down, move along the pages from within one.
  choose([&] {
    QTabWidget::keyPressEvent(event);
    return -1;
  });
}

void PageFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (currentWidget()->geometry().contains(currentWidget()->parentWidget()->mapFrom(this, event->pos())))
    openFrom(currentIndex());
}

}  // namespace vobrant::cards

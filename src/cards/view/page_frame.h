#pragma once

#include "cards/card.h"
#include "cards/view/binder.h"

#include <QTabWidget>

namespace vobrant::cards {

/// The pages of a card. A page that is disabled while it is in front stays there, greyed. A page that opens a window
/// opens it each time the user chooses it: by a click on its tab or on the page, by its access key or by moving along
/// the tabs with the keyboard. Bringing a page to the front from the program, or by the wheel over the tabs, opens
/// nothing: the page then shows what opens its window.
class PageFrame : public QTabWidget {
  Q_OBJECT

public:
  PageFrame(const std::vector<Page>& pages, Binder& binder);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void enablePage(int index, bool isEnabled);
  /// Runs the user's `choice`, and opens the window of the page that it chose, if any. The choice gives the tab that
  /// the user named, by a click or an access key, which may be the one in front; -1 when it named none.
  void choose(const std::function<int()>& choice);
  void openFrom(int index);

  Binder& m_binder;
  std::vector<Opens> m_opens;
};

}  // namespace vobrant::cards

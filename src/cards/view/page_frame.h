#pragma once

#include "cards/card.h"
#include "cards/view/binder.h"

#include <QTabWidget>

namespace vobrant::cards {

/// The pages of a card. A page that is disabled while it is in front stays there, greyed.
class PageFrame : public QTabWidget {
  Q_OBJECT

public:
  PageFrame(const std::vector<Page>& pages, Binder& binder);

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void enablePage(int index, bool isEnabled);
  void openFrom(int index);

  Binder& m_binder;
  std::vector<Opens> m_opens;
};

}  // namespace vobrant::cards

#pragma once

#include "cards/card.h"
#include "cards/view/binder.h"
#include "lists/list_opener.h"
#include "report/report.h"
#include "ui/screen.h"

namespace vobrant::cards {

class PageFrame;

/// The one card: it shows the current bull of a view as its description says, and moves through the view.
class CardScreen : public Screen {
  Q_OBJECT

public:
  /// A card without navigation shows `listTitle` as its caption.
  CardScreen(Shell& shell, Card card, VistaLista& view, Navigation navigation = Navigation::shown,
             const QString& listTitle = {});

private:
  QLayout* makeButtons(bool showsNavigation);
  void refresh();
  void openWindow(const CardWindow& window);
  Report report();
  void print();
  void preview();

  Card m_card;
  VistaLista& m_view;
  CardSources m_sources;
  Binder m_binder;
  PageFrame* m_pages;
};

}  // namespace vobrant::cards

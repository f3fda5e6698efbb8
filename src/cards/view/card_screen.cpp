/*
 * Puts one card on screen: a header with the navigation and report buttons over the card's pages,
 * both tied to the view's current bull through one binder. When the navigation bar is used,
 * refresh reads that bull anew and hands it to the binder, which runs the registered updates.
 * Print and preview build their report only when asked.
 */
#include "cards/view/card_screen.h"

#include "cards/card_report.h"
#include "cards/view/header_view.h"
#include "cards/view/page_frame.h"
#include "cards/view/window_screen.h"
#include "lists/navigation_bar.h"
#include "report/report_preview.h"
#include "report/report_printing.h"
#include "ui/controls.h"

namespace vobrant::cards {

// The base class reads card.name before the card is moved into m_card, and the later initialisers
// use only m_card. m_binder keeps a reference to m_sources.texts, so m_sources must outlive it.
CardScreen::CardScreen(Shell& shell, Card card, VistaLista& view, Navigation navigation, const QString& listTitle)
    : Screen(shell, card.name, Kind::page),
      m_card(std::move(card)),
      m_view(view),
      m_sources(shell.workspace, m_card.list, view.definition().subset),
      m_binder(shell, m_sources.texts, [this](const CardWindow& window) { openWindow(window); }),
      m_pages(new PageFrame(m_card.pages, m_binder)) {
  const bool showsNavigation = navigation == Navigation::shown || !m_card.canHideNavigation;
  setCaption(showsNavigation ? " " : listTitle);
  body()->setSpacing(2);
  body()->addWidget(makeHeader(m_card.header, makeButtons(showsNavigation), m_binder));
  body()->addWidget(m_pages, 1);
  // The header and the pages have registered their updates by now; an earlier refresh would miss
  // them.
  refresh();
  m_pages->setFocus();
}

QLayout* CardScreen::makeButtons(bool showsNavigation) {
  auto* bar = new NavigationBar(shell(), m_view);
  bar->setObjectName("cb");
  bar->setParent(this);
  bar->setVisible(showsNavigation);
  const auto arrows = bar->findChildren<QPushButton*>();
  // The names go to the buttons in the order findChildren returns them; there must not be more
  // names than buttons.
  for (qsizetype place = 0; place < m_card.navigationNames.size(); ++place)
    arrows[place]->setObjectName(m_card.navigationNames[place]);
  connect(bar, &NavigationBar::used, this, [this] { attempt([this] { refresh(); }); });

  const Dictionary& texts = m_sources.texts;
  QHBoxLayout* buttons = row({bar});
  buttons->setSpacing(theme::spacing);
  buttons->addSpacing(theme::margin);
  if (!m_card.report.isEmpty()) {
    buttons->addWidget(pictureButton("i02", "vede.ico", m_card.previewTip.text(texts), [this] { preview(); }));
    buttons->addWidget(pictureButton("i03", "print.bmp", m_card.printTip.text(texts), [this] { print(); }));
  }
  buttons->addWidget(exitButton("i01", m_card.exitTip.text(texts)));
  return buttons;
}

void CardScreen::refresh() {
  m_view.read([this] { m_binder.show(Bull::of(m_sources, m_view.current())); });
}

void CardScreen::openWindow(const CardWindow& window) {
  const auto rewind = [this] {
    m_pages->setCurrentIndex(0);
    refresh();
  };
  // A window beside the card may outlive it, and so must not call it back.
  const bool rewinds = window.rewindsCard && window.manner != CardWindow::Manner::beside;
  shell().screens.open(std::make_unique<WindowScreen>(shell(), window), rewinds ? rewind : Then{});
}

// Every bull of the view that has the code of the one shown; him alone when he is outside the view.
Report CardScreen::report() {
  std::optional<Report> pages;
  m_view.read([&] {
    std::vector<Record> records;
    if (m_view.position()) {
      Query namesakes = m_view.query();
      // The view's own conditions stay in force, so a bull with the same code that they exclude is
      // left out.
      namesakes.where = where("m_sogg").is(m_view.current()->text("m_sogg")) && namesakes.where;
      records = workspace().database().rows(m_view.layout(), namesakes);
    } else if (m_view.current()) {
      records = {*m_view.current()};
    }
    pages = cardReport(m_card, m_sources, shell().pictures, records);
  });
  return *pages;
}

void CardScreen::print() {
  // An exception from here skips the dismissal, so the screen stays open.
  printReport(shell().desktop, report());
  if (m_card.closesAfterReport)
    dismiss();
}

void CardScreen::preview() {
  // The dismissal is passed on as a callback instead of being run here.
  previewReport(shell(), report(), m_card.closesAfterReport ? [this] { dismiss(); } : Then{});
}

}  // namespace vobrant::cards

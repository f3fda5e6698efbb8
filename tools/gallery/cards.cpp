#include "cards/all_cards.h"
#include "cards/view/card_screen.h"
#include "gallery/areas.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace vobrant {
namespace {

using namespace cards;

/// How much of the card a bull fills: his enabled pages first, then the ancestors that can be found.
int richnessOf(const Card& card, const Bull& bull) {
  int richness = 0;
  for (const Page& page : card.pages) {
    richness += !page.isEnabled || page.isEnabled(bull) ? 100 : 0;
    if (const auto* pedigree = std::get_if<Pedigree>(&page.content.content)) {
      for (const Kin& kin : allKin)
        richness += findAncestor(*pedigree, kin.relative, bull) ? 10 : 0;
    }
  }
  return richness + (bull.number("figlie_p") > 0 ? 5 : 0);
}

void goToRichestBull(const Workspace& workspace, const Card& card, VistaLista& view) {
  const CardSources sources(workspace, card.list);
  std::tuple<int, double, QString> best;
  view.forEach({}, {}, [&](const Record& record) {
    best = std::max(best, {richnessOf(card, Bull::of(sources, record)), record.number("ilqm"), record.text("m_sogg")});
  });
  view.goToBull(std::get<QString>(best));
}

/// Presses every button of the page: the boxes of a tree open their pop-ups, the others a window.
void shootOpenings(Gallery& gallery, const QWidget& page) {
  const Screen* card = &gallery.top();
  for (auto* button : page.findChildren<QAbstractButton*>()) {
    button->click();
    if (&gallery.top() != card) {
      gallery.shoot();
      gallery.click("og5");
    }
    if (button->objectName() == "tree_nome_pad_c")
      gallery.shoot(page.objectName() + "-pa");
    if (button->objectName() == "tree_nome_mad_l")
      gallery.shoot(page.objectName() + "-popups");
  }
  gallery.desktop().takeMessages();
}

}  // namespace

void showCard(Gallery& gallery, const Card& card) {
  VistaLista view(gallery.database(), card.list);
  view.define({});
  goToRichestBull(gallery.workspace(), card, view);
  gallery.shell().screens.open(std::make_unique<CardScreen>(gallery.shell(), card, view));

  auto& pages = gallery.control<QTabWidget>("pf");
  for (int index = 0; index < pages.count(); ++index) {
    if (!pages.isTabEnabled(index))
      continue;
    pages.setCurrentIndex(index);
    gallery.shoot(pages.currentWidget()->objectName());
    shootOpenings(gallery, *pages.currentWidget());
  }
  if (!card.report.isEmpty()) {
    gallery.click("i02");
    gallery.shoot(card.report);
    gallery.shootPreviewedReport();
  }
  gallery.goHome();
}

void showCards(Gallery& gallery) {
  for (const Card& card : allCards())
    showCard(gallery, card);
}

}  // namespace vobrant

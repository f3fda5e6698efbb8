#include "cards/all_cards.h"
#include "gallery/areas.h"
#include "lists/browser_profile.h"
#include "lists/record_grid.h"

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

/// Clicks, in the grid of the browser on top, the bull of its view who fills most of the card. The card will look for
/// his ancestors within the subset in which the browser opens in the stored mode.
void clickRichestBull(Gallery& gallery, const Card& card) {
  const GenomicMode mode = gallery.workspace().config().genomica;
  const CardSources sources(gallery.workspace(), card.list, browserProfile(card.list, mode).subsets.front().members);
  const RecordModel& rows = gallery.control<RecordGrid>("Grid1").records();
  std::tuple<int, double, QString, int> best{-1, 0, {}, -1};
  for (int row = 0; row < rows.rowCount(); ++row) {
    const Record* record = rows.record(row);
    if (!record)
      throw Failure("Cannot read row " + QString::number(row) + " of " + gallery.top().objectName());
    const Bull bull = Bull::of(sources, *record);
    best = std::max(best, {richnessOf(card, bull), bull.number("ilqm"), bull.text("m_sogg"), row});
  }
  if (std::get<0>(best) < 0)
    throw Failure(gallery.top().objectName() + " shows no bull");
  gallery.clickCell("Grid1", std::get<3>(best));
}

/// Presses every button of the page: the boxes of a tree open their pop-ups, the others a window. Several cards, and
/// several buttons of one card, open the same window on other figures, so its picture bears the card and the button.
/// The last picture of a tree has every pop-up open, as a user who has asked for all of them sees it.
void shootOpenings(Gallery& gallery, const QWidget& page) {
  const Screen* card = &gallery.top();
  bool hasTree = false;
  for (auto* button : page.findChildren<QAbstractButton*>()) {
    hasTree = hasTree || button->objectName().startsWith("tree_");
    button->click();
    if (&gallery.top() != card) {
      gallery.shoot(card->objectName() + '-' + button->objectName());
      gallery.click("og5");
    }
    if (button->objectName() == "tree_nome_pad_c")
      gallery.shoot(page.objectName() + "-pa");
  }
  if (hasTree)
    gallery.shoot(page.objectName() + "-popups");
  gallery.desktop().takeMessages();
}

}  // namespace

void showCard(Gallery& gallery, const Card& card) {
  clickRichestBull(gallery, card);
  gallery.click("og07");
  if (gallery.top().objectName() != card.name)
    throw Failure("The card button opened " + gallery.top().objectName() + " in place of " + card.name);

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
  for (const Card& card : allCards()) {
    gallery.openList(card.list);
    showCard(gallery, card);
  }
}

}  // namespace vobrant

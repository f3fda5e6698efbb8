/*
 * Pictures the screens kept among the retired ones. Most are built directly, put on the shell's
 * screens, shot and left by going home. The retired card is instead reached through a browser,
 * whose opener passes every request to the program's own wiring except the one for a card. Views,
 * list memories and that opener are locals of the function that shows the screen, so none of them
 * exists after it returns.
 */
#include "cards/view/card_screen.h"
#include "cards/view/window_screen.h"
#include "gallery/areas.h"
#include "printing/card_lists/check_list.h"
#include "retired/contribution_charts.h"
#include "retired/earlier_browsers.h"
#include "retired/earlier_bruna_browsers.h"
#include "retired/frpr_check.h"
#include "retired/frpr_f.h"
#include "retired/prpr_dati_old.h"
#include "retired/toro_frpe.h"

namespace vobrant {
namespace {

using namespace cards;

// Takes over the screen and leaves the gallery at home, so that calls can follow one another in
// any order.
void show(Gallery& gallery, std::unique_ptr<Screen> screen) {
  gallery.shell().screens.open(std::move(screen));
  gallery.shoot();
  gallery.goHome();
}

void showFrisonaScreens(Gallery& gallery) {
  VistaLista youngBulls(gallery.database(), List::frpe);
  youngBulls.define({});
  show(gallery, toro_frpe(gallery.shell(), youngBulls));

  const CardSources sources(gallery.workspace(), List::frpr);
  // The first bull with a cf_latte above 0 is taken, so that the contribution charts have a figure
  // in that field to work with.
  const Bull bull =
      Bull::of(sources, gallery.database().first(bullLayout(List::frpr), where("cf_latte").isAbove(0)).value());
  for (const auto& window : {grafico, grafico2}) {
    show(gallery, std::make_unique<WindowScreen>(
                      gallery.shell(), window(frisona::productionTraits[0], bull, "Contributo all'Indice Latte")));
  }
}

void showBrowsers(Gallery& gallery) {
  Shell& shell = gallery.shell();
  Wiring& opener = gallery.application().wiring();
  // One memory is handed to all the browsers of this function.
  ListMemory memory;
  for (const BrowserProfile& profile : {frpr_o(GenomicMode::genomic), prpr_o()})
    show(gallery, std::make_unique<Browser>(shell, opener, profile, memory));
  for (const auto& browser : {brpr_old, brpr_i})
    show(gallery, browser(shell, opener, memory));
  show(gallery, prova_grafico(shell));

  VistaLista view(gallery.database(), List::frpr);
  // The view is sorted by the keys that the layout declares under the tag ilqm.
  view.define({.order = view.layout().tag("ilqm").keys});
  show(gallery, frpr_f(shell, opener, view));
}

/// Stands behind the buttons of a browser as the program does, except that its card button opens `card`: the browser
/// of the list as it was when that card was in use.
class RetiredCardOpener : public ListOpener {
public:
  // Keeps a reference to the gallery, which must therefore outlive the opener, but a card of its
  // own.
  RetiredCardOpener(Gallery& gallery, Card card) : m_gallery(gallery), m_card(std::move(card)) {}

  ListContext& context() override { return wiring().context(); }
  // Builds a new screen from the stored card at each call. The title is still read from the
  // context of the program's wiring, because context() passes that one on, and `then` goes along
  // with the screen to the shell.
  void openCard(VistaLista& view, Navigation navigation, Then then) override {
    Shell& shell = m_gallery.shell();
    shell.screens.open(std::make_unique<CardScreen>(shell, m_card, view, navigation, context().cTitolo),
                       std::move(then));
  }
  void openFilter(VistaLista& view, Then then) override { wiring().openFilter(view, std::move(then)); }
  void openCustomIndex(VistaLista& view, Then then) override { wiring().openCustomIndex(view, std::move(then)); }
  void openPrint(VistaLista& view, Then then) override { wiring().openPrint(view, std::move(then)); }
  void openCardPrinting(VistaLista& view, Then then) override { wiring().openCardPrinting(view, std::move(then)); }

private:
  Wiring& wiring() { return m_gallery.application().wiring(); }

  Gallery& m_gallery;
  Card m_card;
};

void showRetiredCard(Gallery& gallery, const Card& card) {
  RetiredCardOpener opener(gallery, card);
  ListMemory memory;
  const GenomicMode mode = GenomicMode::proven;
  // The list is stored before the browser opens on it, and the same mode goes into both calls, so
  // that the stored list and the browser's profile match.
  storeList(gallery.database(), card.list, mode);
  gallery.shell().screens.open(
      std::make_unique<Browser>(gallery.shell(), opener, browserProfile(card.list, mode), memory));
  // Has to be called here, while opener and memory are still in scope, since the browser below the
  // card was built with them.
  showCard(gallery, card);
}

void showCheckList(Gallery& gallery) {
  VistaLista view(gallery.database(), List::brpr);
  view.define({});
  show(gallery, std::make_unique<CheckList>(gallery.shell(), view, gallery.application().wiring(), frpr_check()));
}

}  // namespace

void showRetired(Gallery& gallery) {
  showBrowsers(gallery);
  showFrisonaScreens(gallery);
  showCheckList(gallery);
  showRetiredCard(gallery, prpr_dati_old());
}

}  // namespace vobrant

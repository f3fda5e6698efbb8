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
  ListMemory memory;
  for (const BrowserProfile& profile : {frpr_o(GenomicMode::genomic), prpr_o()})
    show(gallery, std::make_unique<Browser>(shell, opener, profile, memory));
  for (const auto& browser : {brpr_old, brpr_i})
    show(gallery, browser(shell, opener, memory));
  show(gallery, prova_grafico(shell));

  VistaLista view(gallery.database(), List::frpr);
  view.define({.order = view.layout().tag("ilqm").keys});
  show(gallery, frpr_f(shell, opener, view));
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
  showCard(gallery, prpr_dati_old());
}

}  // namespace vobrant

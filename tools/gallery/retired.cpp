#include "cards/view/window_screen.h"
#include "gallery/areas.h"
#include "printing/card_lists/check_list.h"
#include "retired/contribution_charts.h"
#include "retired/frpr_check.h"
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

void showCheckList(Gallery& gallery) {
  VistaLista view(gallery.database(), List::brpr);
  view.define({});
  show(gallery, std::make_unique<CheckList>(gallery.shell(), view, gallery.application().wiring(), frpr_check()));
}

}  // namespace

void showRetired(Gallery& gallery) {
  showFrisonaScreens(gallery);
  showCheckList(gallery);
  showCard(gallery, prpr_dati_old());
}

}  // namespace vobrant

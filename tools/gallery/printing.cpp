#include "gallery/areas.h"
#include "printing/print_profile.h"

namespace vobrant {
namespace {

void showListPrints(Gallery& gallery, Breed breed) {
  VistaLista view(gallery.database(), provenListOf(breed));
  view.define({});
  gallery.application().wiring().context().cTitolo = "FRISONA ITALIANA - Tori provati - Dicembre 2018";
  gallery.application().wiring().openPrint(view, {});
  gallery.settle();
  gallery.choose("saved", 0);
  gallery.shoot(breed == Breed::jersey ? "jersey" : "");

  const size_t kinds = printProfile(breed).kinds.size();
  for (size_t kind = 1; kind <= kinds; ++kind) {
    if (kind > 1)
      gallery.click("option" + QString::number(kind));
    gallery.click("i03");
    gallery.shootPreviewedReport();
    gallery.click("exit");
  }
  gallery.goHome();
}

}  // namespace

void showPrinting(Gallery& gallery) {
  for (Breed breed : allBreeds)
    showListPrints(gallery, breed);
}

}  // namespace vobrant

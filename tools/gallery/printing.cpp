/*
 * Pictures printing in two rounds: for each breed, the prints of its proven list, with one preview
 * for each kind in the breed's print profile; then the card printing of Bruna's lists. Both
 * helpers open their list first and go home at the end, so that the next call starts from there.
 */
#include "gallery/areas.h"
#include "lists/browser_profile.h"
#include "printing/print_profile.h"

namespace vobrant {
namespace {

/// As many more as call for the page to be turned.
void pickMoreColumns(Gallery& gallery, List list) {
  const Catalogue catalogue = catalogueOf(gallery.database(), list);
  for (const char* field : {"nome_pad_c", "nome_pma_c", "nascita", "igt_p", "ic_mam"}) {
    // The field code leads to the name in the current language, and that name is looked up among
    // the displayed cells, so the row does not depend on the order of the catalogue.
    const auto row = std::ranges::find(catalogue, QString(field), &CatalogueRow::campo);
    const QString name = catalogue.at(row - catalogue.begin()).name(gallery.workspace().language());
    gallery.doubleClickCell("catalogue", static_cast<int>(gallery.cells("catalogue").indexOf(name)));
  }
}

void showListPrints(Gallery& gallery, Breed breed) {
  gallery.openList(provenListOf(breed));
  gallery.click("og09");
  gallery.choose("saved", 0);
  gallery.shoot(breed == Breed::jersey ? "jersey" : "");

  const size_t kinds = printProfile(breed).kinds.size();
  for (size_t kind = 1; kind <= kinds; ++kind) {
    // Kinds count from 1, as the buttons do. The first is printed as the dialog stands, without a
    // click.
    if (kind > 1)
      gallery.click("option" + QString::number(kind));
    if (kind == 3)
      pickMoreColumns(gallery, provenListOf(breed));
    gallery.click("i03");
    gallery.shootPreviewedReport();
    gallery.click("exit");
  }
  gallery.goHome();
}

void showCardPrinting(Gallery& gallery, List list) {
  gallery.openList(list);
  gallery.click("og16");
  for (const int row : {0, 1, 4, 6})
    gallery.clickCell("grid1", row);
  gallery.shoot();
  gallery.goHome();
}

}  // namespace

void showPrinting(Gallery& gallery) {
  for (Breed breed : allBreeds)
    showListPrints(gallery, breed);
  for (List list : listsOf(Breed::bruna))
    showCardPrinting(gallery, list);
}

}  // namespace vobrant

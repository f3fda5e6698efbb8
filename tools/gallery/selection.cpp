/*
 * Pictures the filter dialog for each breed and the custom-index builder for two lists, by
 * clicking, choosing and typing as a user would. Neither helper goes home afterwards; each begins
 * by opening its list.
 */
#include "data/catalogues.h"
#include "gallery/areas.h"

#include <algorithm>

namespace vobrant {
namespace {

void showFilter(Gallery& gallery, Breed breed) {
  const Catalogue catalogue = readCatalogue(gallery.database(), breed);
  const auto add = [&](const QString& campo) {
    // The index in the catalogue serves directly as the row of the grid, so the grid must show the
    // fields in the order in which readCatalogue returns them.
    const auto field = std::ranges::find(catalogue, campo, &CatalogueRow::campo);
    gallery.doubleClickCell("catalogue", static_cast<int>(field - catalogue.begin()));
  };
  gallery.openList(provenListOf(breed));
  gallery.click("og08");
  if (breed == Breed::frisona)
    gallery.shoot("vuoto");
  gallery.choose("saved", 0);
  add("nascita");
  gallery.click("greater");
  gallery.write("01/01/2010");
  if (breed == Breed::frisona) {
    add("centro_fa");
    gallery.clickCell("centres", 1);
  }
  gallery.shoot();
}

void showBuilder(Gallery& gallery, List list, const QString& button) {
  gallery.openList(list);
  gallery.click(button);
  gallery.type("AL", "1.5");
  gallery.click("og01");
  gallery.shoot();
  gallery.click("og03");
  gallery.shootPreviewedReport();
}

}  // namespace

void showSelection(Gallery& gallery) {
  for (Breed breed : allBreeds)
    showFilter(gallery, breed);
  showBuilder(gallery, List::frpr, "og14");
  showBuilder(gallery, List::brpr, "og17");
}

}  // namespace vobrant

/*
 * Chooses the settings of the filter dialog by breed; each profile states what departs from the
 * defaults of `FilterProfile`, so changing a default reaches the profiles that leave it out.
 */
#include "selection/filter_profile.h"

namespace vobrant {
namespace {

FilterProfile frisonaFilter() {
  return {.name = "filtro_frpr", .hasFrisonaFieldRules = true};
}

// Keeps the default dictionary, so its texts are those of the Frisona, but not the Frisona field
// rules.
FilterProfile jerseyFilter() {
  return {.name = "filtro_jepr"};
}

// What the Bruna and Pezzata Rossa dialogs have in common.
FilterProfile singleClickFilter(const QString& name, Breed dictionary) {
  return {.name = name,
          .dictionary = dictionary,
          .marksHeadings = false,
          .picksOnSingleClick = true,
          .offersCentres = false,
          .untitledMessage = "Manca Titolo Filtro",
          .deletesDelivered = true,
          .deletionEmptiesConditions = true};
}

FilterProfile brunaFilter() {
  auto p = singleClickFilter("filtro_brpr", Breed::bruna);
  p.isMaximised = true;
  p.offersMissingValue = true;
  return p;
}

FilterProfile pezzataRossaFilter() {
  auto p = singleClickFilter("filtro_prpr", Breed::pezzataRossa);
  p.caption = "Filtro";
  p.namesConditionsInItalian = true;
  return p;
}

}  // namespace

FilterProfile filterProfile(Breed breed) {
  switch (breed) {
    case Breed::jersey:
      return jerseyFilter();
    case Breed::bruna:
      return brunaFilter();
    case Breed::pezzataRossa:
      return pezzataRossaFilter();
    // Leaves the switch for the return below, which also catches a value outside the enumerators.
    case Breed::frisona:
      break;
  }
  return frisonaFilter();
}

}  // namespace vobrant

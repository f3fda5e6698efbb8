/*
 * Reads a breed's field catalogue and a list group's sort choices into vectors, one row at a time
 * through the database's forEach.
 */
#include "data/catalogues.h"

#include "data/layouts.h"

namespace vobrant {

Catalogue readCatalogue(const Database& database, Breed breed) {
  Catalogue catalogue;
  database.forEach(catalogueLayout(breed), {.order = {ascending("prog")}},
                   [&](const Record& row) { catalogue.emplace_back(row); });
  return catalogue;
}

std::vector<SortChoice> readSortChoices(const Database& database, const QString& group, Language language) {
  std::vector<SortChoice> choices;
  // A prefix match, so a group of "fr" would take rows of "frpr" and "frpe" alike.
  database.forEach(sortCatalogueLayout(), {.where = where("tabella").beginsWith(group)}, [&](const Record& row) {
    choices.push_back({row.trimmed("indice"), row.trimmed(columnOf(language))});
  });
  return choices;
}

}  // namespace vobrant

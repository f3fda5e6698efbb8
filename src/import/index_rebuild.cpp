#include "import/index_rebuild.h"

#include "data/breed_record.h"
#include "data/layouts.h"

#include <algorithm>

namespace vobrant {
namespace {

std::vector<Layout> indexedTablesOf(Breed breed) {
  std::vector<Layout> tables{damLayout(breed), dictionaryLayout(breed)};
  for (List list : listsOf(breed))
    tables.push_back(bullLayout(list));
  // Jersey only borrows the saved sets and the AI centres, which are Frisona's to rebuild; its catalogue is left too.
  if (breed == Breed::jersey)
    return tables;
  for (const SavedSetTables& sets : {savedFilterTables(breed), savedPrintTables(breed)})
    tables.insert(tables.end(), {sets.heads, sets.rows});
  tables.push_back(catalogueLayout(breed));
  if (breed == Breed::frisona)
    tables.push_back(centreLayout());
  return tables;
}

}  // namespace

void rebuildIndexes(Database& database) {
  std::vector<Layout> tables{generalDictionaryLayout()};
  for (Breed breed : allBreeds) {
    if (BreedRecord(database, breed, Language::it).isInstalled())
      std::ranges::copy(indexedTablesOf(breed), std::back_inserter(tables));
  }
  database.rebuildTags(tables);
}

}  // namespace vobrant

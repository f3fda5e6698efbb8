/*
 * Loads a breed's release in one transaction, so that a failure in a later step also undoes the
 * earlier ones. importRelease first makes sure that there is a bull file and that it passes the
 * breed's test. Then the lists are refilled, the side files loaded, and the breed's proven list
 * made the current one. The lists must come first, because the breed record may take a date from
 * them.
 */
#include "import/release_import.h"

#include "base/failure.h"
#include "data/config.h"
#include "import/bull_import.h"
#include "import/saved_set_merge.h"

#include <algorithm>

namespace vobrant {
namespace {

// A table whose file the release lacks keeps its rows.
void refill(Database& database, const Layout& table, const Release& release, ReleaseFile file) {
  if (release.has(file))
    database.refill(table, [&](const Database::Visit& append) { release.forEachRow(file, table, append); });
}

QDate latestPublication(const Database& database, Breed breed) {
  // The latest date sorts first, so one row is enough. An empty list gives a null date.
  const auto latest = database.rows(bullLayout(provenListOf(breed)),
                                    {.order = {descending("data_1pu")}, .fields = {"data_1pu"}, .limit = 1});
  return latest.empty() ? QDate() : latest.front().date("data_1pu");
}

void loadBreedRecord(Database& database, const Release& release) {
  if (!release.has(ReleaseFile::breedRecord))
    return;
  const Breed breed = release.breed();
  const Layout& table = breedRecordLayout(breed);
  refill(database, table, release, ReleaseFile::breedRecord);
  // Counted after the refill, when the file's rows are already in the table. The exception leaves
  // importRelease's transaction, which takes them back.
  if (const int rows = database.count(table); rows != 1) {
    throw Failure(QString("%1: il file deve avere una riga e ne ha %2")
                      .arg(releaseLayout(breed, ReleaseFile::breedRecord).name())
                      .arg(rows));
  }
  // Must follow the refill, which replaces the row that this date is written into.
  if (importProfile(breed).notesLatestPublication)
    database.update(table, {{"data_p", latestPublication(database, breed)}});
}

void loadSortCatalogue(Database& database, const Release& release) {
  if (!release.has(ReleaseFile::sortCatalogue))
    return;
  // The breeds share this table, so only the rows under this breed's name make way. A refill would
  // drop those of the others as well.
  database.remove(sortCatalogueLayout(), where("tabella").beginsWith(nameOf(release.breed())));
  database.insert(release.rows(ReleaseFile::sortCatalogue, sortCatalogueLayout()));
}

void loadSideFiles(Database& database, const Release& release) {
  using enum ReleaseFile;
  const Breed breed = release.breed();
  refill(database, damLayout(breed), release, dams);
  // Deviations are renewed only together with the dams. A release that brings them alone leaves
  // the stored ones in place.
  if (release.has(dams))
    refill(database, deviationLayout(breed), release, deviations);
  refill(database, dictionaryLayout(breed), release, dictionary);
  refill(database, generalDictionaryLayout(), release, generalDictionary);
  refill(database, catalogueLayout(breed), release, catalogue);
  refill(database, centreLayout(), release, centres);
  loadBreedRecord(database, release);
  loadSortCatalogue(database, release);

  const auto merge = [&](const SavedSetTables& tables, ReleaseFile heads, ReleaseFile rows) {
    // The heads decide: without their file the rows are not even read, while heads without a file
    // of rows are merged with an empty set of rows.
    if (release.has(heads))
      mergeSavedSets(database, tables, release.rows(heads, tables.heads), release.rows(rows, tables.rows));
  };
  merge(savedFilterTables(breed), filterHeads, filterRows);
  merge(savedPrintTables(breed), printHeads, printRows);
}

void chooseProvenList(Database& database, const ImportProfile& profile) {
  const GenomicMode mode = readConfig(database).genomica;
  // Under Frisona's profile `genomic` stays and `both` falls back to `proven`. Bruna lists no kept
  // modes, so its import ends in `proven` whatever was set before.
  const bool isKept = std::ranges::count(profile.keptModes, mode) > 0;
  storeList(database, provenListOf(profile.breed), isKept ? mode : GenomicMode::proven);
}

}  // namespace

ImportOutcome importRelease(Database& database, Breed breed, const QString& folder) {
  const Release release(folder, breed);
  if (!release.has(ReleaseFile::bulls))
    return ImportOutcome::noBullFile;

  const ImportProfile& profile = importProfile(breed);
  // Comes before the transaction, so a refused file has changed nothing. A breed without a test
  // goes straight on.
  if (const auto& test = profile.breedTest; test && !passes(release, *test)) {
    if (!test->refusal.isEmpty())
      throw Failure(test->refusal);
    return ImportOutcome::anotherBreed;
  }

  database.transaction([&] {
    refillLists(database, release);
    loadSideFiles(database, release);
    chooseProvenList(database, profile);
  });
  return ImportOutcome::loaded;
}

}  // namespace vobrant

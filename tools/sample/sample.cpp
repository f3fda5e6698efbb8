/*
 * Turns a breed and a number of bulls into a folder of release files, and can import that folder
 * into a workspace. writeSample builds one Population and hands it to both the bull files and the
 * dam table, so that they speak of the same animals. The bull files are written first, while the
 * bulls are being invented; the smaller files are gathered as records and written afterwards.
 * loadSample goes the same way through a temporary folder, so the import reads real files.
 */
#include "sample/sample.h"

#include "base/failure.h"
#include "data/delivered_texts.h"
#include "import/release_import.h"
#include "import/release_layouts.h"
#include "sample/bulls.h"
#include "sample/side_records.h"
#include "store/fixed_width.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace vobrant {
namespace {

using namespace sample;

// The array is indexed by the value of the breed, so its order must follow that of the enumerators
// in Breed.
BreedSample sampleOf(Breed breed) {
  constexpr std::array samples{frisonaSample, jerseySample, brunaSample, pezzataRossaSample};
  return samples[static_cast<size_t>(breed)]();
}

// A file of the release, which appears only once it is whole.
class FileWriter {
public:
  FileWriter(const QDir& folder, const Layout& layout) : m_file(folder.filePath(layout.name())) {
    check(m_file.open(QIODevice::WriteOnly));
  }

  void write(const Record& record) { check(m_file.write(fixedWidthLine(record)) >= 0); }
  // commit() moves the temporary file of QSaveFile into place. A writer destroyed before this, as
  // when an exception passes, leaves no new file and keeps an older one of that name.
  void finish() { check(m_file.commit()); }

private:
  void check(bool hasWorked) const {
    if (!hasWorked)
      throw Failure(QString("Impossibile scrivere %1: %2").arg(m_file.fileName(), m_file.errorString()));
  }

  QSaveFile m_file;
};

// The further traits come only in their own file, for the breed that has one.
void writeBulls(const QDir& folder, Breed breed, const BreedSample& sample, const Population& population) {
  const Layout layout = releaseLayout(breed, ReleaseFile::bulls);
  const Layout traits = releaseLayout(breed, ReleaseFile::furtherTraits);
  FileWriter bulls(folder, layout);
  std::optional<FileWriter> furtherTraits;
  if (std::ranges::count(releaseFilesOf(breed), ReleaseFile::furtherTraits) > 0)
    furtherTraits.emplace(folder, traits);

  inventBulls(sample, population, layout, [&](Record bull) {
    if (furtherTraits) {
      // The traits are copied out before the loop blanks the same fields in bull; in the other
      // order their file would hold only blanks. m_sogg keeps its value in both files. The record
      // comes by value, so the blanking stays in here.
      furtherTraits->write(bull.as(traits));
      for (const Field& trait : traits.fields()) {
        if (trait.name != "m_sogg")
          bull.set(trait.name, blankValue(trait.type));
      }
    }
    bulls.write(bull);
  });
  bulls.finish();
  if (furtherTraits)
    furtherTraits->finish();
}

Records sortCatalogueOf(Breed breed) {
  Records rows = deliveredRows(sortCatalogueLayout());
  std::erase_if(rows, [&](const Record& row) { return !row.text("tabella").startsWith(nameOf(breed)); });
  return rows;
}

}  // namespace

void writeSample(Breed breed, const QString& folder, int provenBulls) {
  if (!QDir().mkpath(folder))
    throw Failure("Impossibile creare la cartella " + folder);
  const BreedSample sample = sampleOf(breed);
  const Population population(breed, sample.states, provenBulls);
  writeBulls(folder, breed, sample, population);

  const auto layoutOf = [&](ReleaseFile file) { return releaseLayout(breed, file); };
  const SavedSetRecords savedFilters = filters(breed, sample);
  const SavedSetRecords savedPrints = prints(breed, sample);
  // Rows are made for all of these files, whether or not the breed has them; the loop below picks
  // the ones to write.
  const std::map<ReleaseFile, Records> sideFiles{
      {ReleaseFile::dams, dams(layoutOf(ReleaseFile::dams), sample, population)},
      {ReleaseFile::deviations, deviations(layoutOf(ReleaseFile::deviations), sample)},
      {ReleaseFile::breedRecord, {breedRecord(layoutOf(ReleaseFile::breedRecord), sample)}},
      {ReleaseFile::dictionary, deliveredRows(dictionaryLayout(breed))},
      {ReleaseFile::generalDictionary, deliveredRows(generalDictionaryLayout())},
      {ReleaseFile::catalogue, deliveredRows(catalogueLayout(breed))},
      {ReleaseFile::sortCatalogue, sortCatalogueOf(breed)},
      {ReleaseFile::centres, centres(centreLayout())},
      {ReleaseFile::filterHeads, savedFilters.heads},
      {ReleaseFile::filterRows, savedFilters.rows},
      {ReleaseFile::printHeads, savedPrints.heads},
      {ReleaseFile::printRows, savedPrints.rows},
  };
  for (ReleaseFile file : releaseFilesOf(breed)) {
    // The bull files are not in the map, as writeBulls has already written them.
    if (!sideFiles.contains(file))
      continue;
    FileWriter writer(folder, layoutOf(file));
    for (const Record& row : sideFiles.at(file))
      writer.write(row);
    writer.finish();
  }
}

void writeSamples(const QString& folder, int provenBulls) {
  for (Breed breed : allBreeds)
    writeSample(breed, QDir(folder).filePath(nameOf(breed)), provenBulls);
}

void loadSample(Workspace& workspace, Breed breed, int provenBulls) {
  const QTemporaryDir folder;
  if (!folder.isValid())
    throw Failure("Impossibile creare una cartella temporanea: " + folder.errorString());
  // QTemporaryDir deletes the folder when this function returns, so the import has to be done by
  // then.
  writeSample(breed, folder.path(), provenBulls);
  importRelease(workspace.database(), breed, folder.path());
}

void loadSamples(Workspace& workspace, int provenBulls) {
  // Frisona goes last, so that its proven list is the one left current.
  for (Breed breed : {Breed::pezzataRossa, Breed::bruna, Breed::jersey, Breed::frisona})
    loadSample(workspace, breed, provenBulls);
}

}  // namespace vobrant

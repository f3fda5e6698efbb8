#pragma once

#include "data/lists.h"
#include "store/record.h"

namespace vobrant {

enum class ReleaseFile {
  bulls,
  furtherTraits,
  dams,
  deviations,
  breedRecord,
  dictionary,
  generalDictionary,
  catalogue,
  sortCatalogue,
  centres,
  filterHeads,
  filterRows,
  printHeads,
  printRows,
};

/// The files that the breed's import reads.
std::vector<ReleaseFile> releaseFilesOf(Breed breed);

/// The record of one of those files. The layout's name is the file's, as in "INFOTORI.DAT".
Layout releaseLayout(Breed breed, ReleaseFile file);

/// The fields with which the bull record of every breed begins, so that any import can tell whose file it was given.
Fields bullRecordHead();

/// The text of docs/release-layout.csv.
QByteArray releaseLayoutCsv();

}  // namespace vobrant

#pragma once

#include "data/lists.h"
#include "store/record.h"

#include <functional>

namespace vobrant {

/// A list, and the codes of `stato` that lead a bull into it.
struct Destination {
  List list;
  QStringList states;
};

/// One bull of the file must carry the breed's code in `razza`; otherwise the file is another breed's.
struct BreedTest {
  enum class Witness { firstLine, lowestIndex };

  QString razza;
  Witness witness = Witness::firstLine;
  QString refusal;  ///< Empty: the import ends in silence.
};

/// What sets one breed's release and its import apart.
struct ImportProfile {
  Breed breed;
  std::vector<Destination> destinations;
  std::optional<BreedTest> breedTest;
  bool storesByAscendingIndex = false;

  /// Fields of the bull file that no list holds.
  Fields deliveredOnly;
  /// The fields of INFOTOR2.DAT; none when the breed has no such file.
  QStringList furtherTraits;
  /// Completes a bull who is about to enter the list; `delivered` holds his `deliveredOnly` fields.
  std::function<void(Record& bull, List list, const Record& delivered)> adjust;

  QString deviationFile = "TABVOBR.DAT";
  bool bringsCentres = false;
  bool bringsGeneralDictionary = true;
  /// Whether `data_p` of the breed record becomes the latest first publication of a proven bull.
  bool notesLatestPublication = false;
  /// The genomic modes that outlast the import; any other becomes the proven mode.
  std::vector<GenomicMode> keptModes;
};

const ImportProfile& importProfile(Breed breed);

}  // namespace vobrant

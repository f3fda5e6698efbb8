/*
 * Works out, for one breed at a time, which files its release holds and how the fields lie in each
 * record. Most records copy their fields from the layout of a database table, so a change to such
 * a table also changes the file that is expected; the bull, further-trait and dam records adapt
 * theirs. The import profile decides which optional files and extra fields a breed has.
 * releaseLayoutCsv() walks releaseFilesOf() and releaseLayout() over the breeds, so its text
 * follows the same rules as the import.
 */
#include "import/release_layouts.h"

#include "data/layouts.h"
#include "import/import_profile.h"

#include <algorithm>

namespace vobrant {
namespace {

Layout bullRecord(const ImportProfile& profile) {
  const Layout head({}, bullRecordHead());
  Fields rest = bullLayout(provenListOf(profile.breed)).fields();
  // The head already holds these fields, so the list's own copies go. Otherwise a field such as
  // ilqm could stand twice and push all that follows out of place.
  std::erase_if(rest, [&](const Field& field) { return head.has(field.name); });
  return {"INFOTORI.DAT", head.fields() + rest + profile.deliveredOnly};
}

Layout furtherTraitRecord(const ImportProfile& profile) {
  const Layout& list = bullLayout(provenListOf(profile.breed));
  return {"INFOTOR2.DAT", list.only(QStringList{"m_sogg"} + profile.furtherTraits).fields()};
}

Layout damRecord(Breed breed) {
  static const QStringList withoutPoint{"per_gra", "per_pro", "ilqm"};
  Fields fields = damLayout(breed).fields();
  // Only the decimals change. The width stays, so the fields that follow keep their columns.
  for (Field& field : fields) {
    if (withoutPoint.contains(field.name))
      field.decimals = 0;
  }
  return {"INFOCOWS.DAT", fields};
}

Layout fileFor(const Layout& table) {
  return {table.name().toUpper() + ".DAT", table.fields()};
}

}  // namespace

Fields bullRecordHead() {
  return {chars("razza", 2), chars("m_sogg", 14), chars("stato", 2), number("ilqm", 5)};
}

std::vector<ReleaseFile> releaseFilesOf(Breed breed) {
  using enum ReleaseFile;
  const ImportProfile& profile = importProfile(breed);
  // This is also the order of the result, and so of the files in the CSV. Erasing keeps it for
  // those that remain.
  std::vector files{bulls,     furtherTraits, dams,    deviations,  breedRecord, dictionary, generalDictionary,
                    catalogue, sortCatalogue, centres, filterHeads, filterRows,  printHeads, printRows};
  if (profile.furtherTraits.isEmpty())
    std::erase(files, furtherTraits);
  if (!profile.bringsGeneralDictionary)
    std::erase(files, generalDictionary);
  if (!profile.bringsCentres)
    std::erase(files, centres);
  return files;
}

Layout releaseLayout(Breed breed, ReleaseFile file) {
  using enum ReleaseFile;
  const ImportProfile& profile = importProfile(breed);
  switch (file) {
    // Leaves the switch for the return at the end, so that the function has a result on every
    // path.
    case bulls:
      break;
    case furtherTraits:
      return furtherTraitRecord(profile);
    case dams:
      return damRecord(breed);
    case deviations:
      return {profile.deviationFile, deviationLayout(breed).fields()};
    case breedRecord:
      return fileFor(breedRecordLayout(breed));
    case dictionary:
      return fileFor(dictionaryLayout(breed));
    case generalDictionary:
      return fileFor(generalDictionaryLayout());
    case catalogue:
      return fileFor(catalogueLayout(breed));
    case sortCatalogue:
      return fileFor(sortCatalogueLayout());
    case centres:
      return fileFor(centreLayout());
    case filterHeads:
      return fileFor(savedFilterTables(breed).heads);
    case filterRows:
      return fileFor(savedFilterTables(breed).rows);
    case printHeads:
      return fileFor(savedPrintTables(breed).heads);
    case printRows:
      return fileFor(savedPrintTables(breed).rows);
  }
  return bullRecord(profile);
}

QByteArray releaseLayoutCsv() {
  // Indexed by the number of the field's type, so the letters must stand in the order of that
  // enum's values.
  constexpr std::array typeLetters{"C", "N", "D", "L"};
  QString csv = "breed,file,field,type,start,width,decimals\n";
  for (Breed breed : allBreeds) {
    for (ReleaseFile file : releaseFilesOf(breed)) {
      const Layout record = releaseLayout(breed, file);
      // Columns count from 1. In a bull record razza starts at 1, m_sogg at 3, stato at 17 and
      // ilqm at 19, so the next field starts at 24.
      int start = 1;
      for (const Field& field : record.fields()) {
        csv += QString("%1,%2,%3,%4,%5,%6,%7\n")
                   .arg(nameOf(breed), record.name(), field.name, typeLetters[static_cast<size_t>(field.type)])
                   .arg(start)
                   .arg(field.width)
                   .arg(field.decimals);
        start += field.width;
      }
    }
  }
  return csv.toUtf8();
}

}  // namespace vobrant

#pragma once

#include "base/language.h"
#include "data/lists.h"
#include "store/database.h"

namespace vobrant {

/// The user's persistent choices, shared by every copy that works on the folder.
struct Config {
  Language lingua = Language::it;
  std::optional<List> razza;  ///< None until a release has been imported.
  GenomicMode genomica = GenomicMode::proven;
};

/// Codes that the program does not know read as Italian, no list and the proven mode.
Config readConfig(const Database& database);

void storeLanguage(Database& database, Language language);
void storeList(Database& database, List list, GenomicMode mode);

}  // namespace vobrant

/*
 * Turns the settings row into a Config and back, by way of short text codes. Each store function
 * writes just its own columns, so saving the language leaves list and mode as they were.
 */
#include "data/config.h"

#include "data/layouts.h"

namespace vobrant {
namespace {

QString codeOf(GenomicMode mode) {
  // In the order of GenomicMode: `both` has the value 2 and gives "+".
  constexpr std::array codes{" ", "S", "+"};
  return codes[static_cast<size_t>(mode)];
}

GenomicMode modeOf(const QString& code) {
  for (GenomicMode mode : {GenomicMode::genomic, GenomicMode::both}) {
    if (codeOf(mode) == code)
      return mode;
  }
  // The blank of `proven` is not looked for above, since it ends here along with unknown codes.
  return GenomicMode::proven;
}

}  // namespace

Config readConfig(const Database& database) {
  const auto row = database.first(configLayout());
  if (!row)
    return {};
  return {languageOf(row->text("lingua")), listOf(row->text("razza")), modeOf(row->text("genomica"))};
}

void storeLanguage(Database& database, Language language) {
  database.update(configLayout(), {{"lingua", codeOf(language)}});
}

void storeList(Database& database, List list, GenomicMode mode) {
  database.update(configLayout(), {{"razza", codeOf(list)}, {"genomica", codeOf(mode)}});
}

}  // namespace vobrant

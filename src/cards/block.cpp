/*
 * Builds a notice whose condition keeps its own list of field names, so it can be tested after the
 * call ends.
 */
#include "cards/block.h"

#include <algorithm>

namespace vobrant::cards {

Notice noMorphologyNotice(QStringList traits) {
  return {"Text23", "Dati Morfologici Non Disponibili", [traits = std::move(traits)](const Bull& bull) {
            return std::ranges::all_of(traits, [&](const QString& field) { return bull.number(field) == 0; });
          }};
}

}  // namespace vobrant::cards

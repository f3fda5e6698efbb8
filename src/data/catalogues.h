#pragma once

#include "base/language.h"
#include "data/lists.h"
#include "store/database.h"

namespace vobrant {

/// A row of a field catalogue: a bull field that the user may pick, or a heading over such fields. `campo` comes from a
/// release, and names a field only once a list's layout has confirmed it.
class CatalogueRow {
public:
  explicit CatalogueRow(Record row) : m_row(std::move(row)) {}

  int prog() const { return static_cast<int>(m_row.number("prog")); }
  QString campo() const { return m_row.trimmed("campo"); }
  bool isHeading() const { return campo().isEmpty(); }

  QString name(Language language) const { return m_row.trimmed(columnOf(language)); }
  QString shortHeading(Language language) const { return m_row.trimmed(columnOf(language) + "_et"); }

  bool holdsNumberAsText() const { return m_row.text("tipo") == "C" && m_row.text("tipo2") == "N"; }
  bool ordersAscending() const { return m_row.text("ordine").startsWith(u'A'); }

  /// Whether a flag such as `crea_pr`, `centro` or `stampa` is "S". A flag that the catalogue lacks is not.
  bool isMarked(const QString& flag) const { return m_row.layout().has(flag) && m_row.text(flag) == "S"; }

  const Record& record() const { return m_row; }

private:
  Record m_row;
};

using Catalogue = std::vector<CatalogueRow>;

/// In the order of `prog`.
Catalogue readCatalogue(const Database& database, Breed breed);

/// A sort order that a browser offers. `indice` comes from a release: look it up among the list's tags.
struct SortChoice {
  QString indice;
  QString name;
};

/// The rows of `indici` for a list group such as "frpr", in stored order.
std::vector<SortChoice> readSortChoices(const Database& database, const QString& group, Language language);

}  // namespace vobrant

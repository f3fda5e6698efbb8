/*
 * Searches one bull list by name or code and returns the matches as records of a reduced layout.
 */
#include "retired/stored_query.h"

#include "app/search.h"
#include "data/layouts.h"

namespace vobrant {

std::vector<Record> storedQuery(const Database& database, const QString& text) {
  const QStringList fields{"m_sogg", "nome_sog_l", "nome_sog_c", "nascita", "stato", "rank", "centro_fa"};
  const Layout result = cercatoroLayout().only(fields);
  std::vector<Record> found;
  database.forEach(bullLayout(List::frpr), {.where = nameOrCodeContains(text), .fields = fields},
                   [&](const Record& bull) { found.push_back(bull.as(result)); });
  return found;
}

}  // namespace vobrant

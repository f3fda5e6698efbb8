/*
 * Numbers the bulls of a list and brings older Bruna tables up to the present layout. numera takes
 * the current list and the ids in its main order, and renumber writes the positions; modifica adds
 * missing fields and rebuilds a dictionary with narrow texts. Each does its reading and writing in
 * one transaction.
 */
#include "import/maintenance.h"

#include "base/failure.h"
#include "data/config.h"
#include "data/layouts.h"

#include <algorithm>

namespace vobrant {
namespace {

QStringList addLaterFields(Database& database, const Layout& table) {
  QStringList added;
  for (const char* field : {"wea", "sma", "ara", "sdm", "ncg", "feq", "ncgftp1", "ncgftp2", "ncgftp3"}) {
    // A field that is already there is passed over, so a second run adds and reports nothing.
    if (!database.storedWidth(table, field)) {
      database.addField(table, field);
      added << field;
    }
  }
  return added;
}

bool widenTexts(Database& database, const Layout& dictionary) {
  constexpr int formerWidth = 20;
  const auto isNarrow = [&](Language language) {
    return database.storedWidth(dictionary, columnOf(language)) == formerWidth;
  };
  // One narrow language column is enough to have the whole table rebuilt.
  if (std::ranges::none_of(allLanguages, isNarrow))
    return false;
  // The rows must be read before the table is created anew. Until the insert they exist only in
  // memory, so this belongs inside the caller's transaction.
  const std::vector<Record> rows = database.rows(dictionary);
  database.createTable(dictionary);
  database.insert(rows);
  return true;
}

}  // namespace

void renumber(Database& database, List list, std::span<const RowId> view) {
  database.transaction([&] {
    // Position decides the number: the view 7, 3, 9 gives those ids 1, 2 and 3. Only `n_ilq` is
    // loaded, as nothing else is to change.
    std::vector<Record> bulls = database.rowsById(bullLayout(list).only({"n_ilq"}), view);
    int place = 0;
    for (Record& bull : bulls)
      bull.set("n_ilq", ++place);
    database.update(bulls);
  });
}

QString numera(Database& database) {
  QString report;
  database.transaction([&] {
    const auto list = readConfig(database).razza;
    if (!list)
      throw Failure("Archivi vuoti: nessuna lista da numerare");
    const Layout& table = bullLayout(*list);
    if (!table.has("n_ilq"))
      throw Failure(QString("La lista %1 non ha il campo n_ilq").arg(table.name()));
    const std::vector<RowId> view = database.ids(table, {.order = table.tag("ilqm").keys});
    renumber(database, *list, view);
    report = QString("%1: numerati %2 tori").arg(table.name()).arg(view.size());
  });
  return report;
}

QString modifica(Database& database) {
  QStringList report;
  database.transaction([&] {
    // Leaves the report empty, which reads as nothing to change.
    if (!database.hasTable(bullLayout(List::brpr)))
      return;
    for (List list : {List::brpr, List::brpe}) {
      if (const QStringList added = addLaterFields(database, bullLayout(list)); !added.isEmpty())
        report << nameOf(list) + ": aggiunti i campi " + added.join(", ");
    }
    if (widenTexts(database, dictionaryLayout(Breed::bruna)))
      report << "diz_br: testi allargati a 50 caratteri";
  });
  return report.isEmpty() ? "Niente da modificare" : report.join('\n');
}

}  // namespace vobrant

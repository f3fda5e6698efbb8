/*
 * Swaps the delivered sets in a pair of head and row tables for new ones, in one transaction. The
 * old delivered sets go first, then each new head gets its number, and last the rows follow their
 * heads to the numbers given.
 */
#include "import/saved_set_merge.h"

#include <map>
#include <set>

namespace vobrant {
namespace {

std::set<double> numbersOf(const std::vector<Record>& records) {
  std::set<double> numbers;
  for (const Record& record : records)
    numbers.insert(record.number("num"));
  return numbers;
}

// Gives the numbers of the sets that stay.
std::set<double> removeDelivered(Database& database, const SavedSetTables& tables) {
  database.remove(tables.heads, where("del").is(false));
  const std::set<double> own = numbersOf(database.rows(tables.heads));
  for (double num : numbersOf(database.rows(tables.rows))) {
    if (!own.contains(num))
      database.remove(tables.rows, where("num").is(num));
  }
  return own;
}

}  // namespace

void mergeSavedSets(Database& database, const SavedSetTables& tables, std::vector<Record> heads,
                    const std::vector<Record>& rows) {
  database.transaction([&] {
    std::set<double> taken = removeDelivered(database, tables);
    std::set<double> known = numbersOf(heads);
    known.insert(taken.begin(), taken.end());
    // Starts above both the kept and the delivered numbers, so a number made here cannot clash
    // with a later head. With 1 and 5 kept and 5 and 7 delivered, 5 becomes 8 and 7 stays.
    double highest = known.empty() ? 0 : *known.rbegin();

    // A multimap, because two heads may share a delivered number. Each then gets its own copy of
    // the rows.
    std::multimap<double, double> storedUnder;
    for (Record& head : heads) {
      const double delivered = head.number("num");
      const double stored = taken.insert(delivered).second ? delivered : ++highest;
      storedUnder.emplace(delivered, stored);
      head.set("num", stored);
      head.set("del", false);
    }
    database.insert(heads);

    database.insertAll(tables.rows, [&](const Database::Visit& append) {
      for (Record row : rows) {
        for (auto [link, end] = storedUnder.equal_range(row.number("num")); link != end; ++link) {
          row.set("num", link->second);
          append(row);
        }
      }
    });
  });
}

}  // namespace vobrant

#pragma once

#include "data/layouts.h"
#include "store/database.h"

namespace vobrant {

/// The head of a saved filter or print layout.
struct SavedSet {
  int num = 0;
  QString titolo;
  bool del = false;  ///< True for the user's own; false for one that came with a release.

  bool operator==(const SavedSet&) const = default;
};

/// The saved filters, or the saved print layouts, of one breed.
///
/// Numbers are reused, and another copy may have deleted or replaced a set since its head was read. So a set is known
/// by its whole head, and one that is no longer stored has no rows and is not removed.
class SavedSets {
public:
  SavedSets(Database& database, SavedSetTables tables) : m_database(database), m_tables(std::move(tables)) {}

  /// In number order.
  std::vector<SavedSet> heads() const;
  bool isStored(const SavedSet& set) const;
  /// In stored order.
  std::vector<Record> rowsOf(const SavedSet& set) const;

  /// Stores a new set of the user's under the next number, which it writes into the rows.
  SavedSet save(const QString& title, std::vector<Record> rows, int firstNumber = 1);
  /// False when the set is no longer stored, and nothing is removed.
  bool remove(const SavedSet& set);

private:
  Database& m_database;
  SavedSetTables m_tables;
};

}  // namespace vobrant

/*
 * Lists, saves and removes numbered sets, each a head row in one table with its rows in another,
 * joined only by `num`. Reading or removing a set first looks for its whole head among the stored
 * ones, within the same snapshot or transaction as the work that follows, so nothing can replace
 * the set between the check and the work.
 */
#include "data/saved_sets.h"

#include <algorithm>

namespace vobrant {
namespace {

SavedSet setOf(const Record& head) {
  return {static_cast<int>(head.number("num")), head.text("titolo"), head.flag("del")};
}

Condition belongsTo(const SavedSet& set) {
  return where("num").is(set.num);
}

}  // namespace

std::vector<SavedSet> SavedSets::heads() const {
  std::vector<SavedSet> sets;
  for (const Record& head : m_database.rows(m_tables.heads, {.order = {ascending("num")}}))
    sets.push_back(setOf(head));
  return sets;
}

std::vector<Record> SavedSets::rowsOf(const SavedSet& set) const {
  std::vector<Record> rows;
  m_database.snapshot([&] {
    if (isStored(set))
      rows = m_database.rows(m_tables.rows, {.where = belongsTo(set)});
  });
  return rows;
}

SavedSet SavedSets::save(const QString& title, std::vector<Record> rows, int firstNumber) {
  SavedSet saved;
  m_database.transaction([&] {
    const auto existing = heads();
    // heads() sorts by number, so the last head holds the highest: after 1, 2 and 5 the new set
    // gets 6, and the gap stays. `firstNumber` counts only while no head is stored.
    const int num = existing.empty() ? firstNumber : existing.back().num + 1;
    const Record head(m_tables.heads, {{"num", num}, {"titolo", title}, {"del", true}});
    saved = setOf(head);
    for (Record& row : rows)
      row.set("num", num);
    m_database.remove(m_tables.rows, belongsTo(saved));  // Rows that lost their head must not join the new one.
    m_database.insert(head);
    m_database.insert(rows);
  });
  return saved;
}

bool SavedSets::remove(const SavedSet& set) {
  bool removed = false;
  m_database.transaction([&] {
    if (!isStored(set))
      return;
    m_database.remove(m_tables.rows, belongsTo(set));
    m_database.remove(m_tables.heads, belongsTo(set));
    removed = true;
  });
  return removed;
}

bool SavedSets::isStored(const SavedSet& set) const {
  return std::ranges::any_of(heads(), [&](const SavedSet& stored) { return stored == set; });
}

}  // namespace vobrant

/*
 * Claims a lock file for the table, recreates the table empty, and later replaces its rows with
 * those of a ranking in order of place.
 */
#include "selection/work_table.h"

#include "base/failure.h"

namespace vobrant {

WorkTable::WorkTable(Workspace& workspace, Layout layout)
    : m_database(workspace.database()),
      m_layout(std::move(layout)),
      m_hold(FileHold::take(workspace.pathOf(m_layout.name() + ".lock"))) {
  // This precedes createTable, which drops the existing table: a refused copy must leave the
  // holder's rows alone.
  if (!m_hold)
    throw Failure("Impossibile creare " + m_layout.name() + ". Altro utente usa il file");
  m_database.createTable(m_layout);
}

void WorkTable::store(const Ranking& ranking) {
  m_database.refill(m_layout, [&](const Database::Visit& append) {
    for (int place = 0; place < ranking.size(); ++place)
      append(ranking.row(place));
  });
}

}  // namespace vobrant

#include "selection/work_table.h"

#include "base/failure.h"

namespace vobrant {

WorkTable::WorkTable(Workspace& workspace, Layout layout)
    : m_database(workspace.database()),
      m_layout(std::move(layout)),
      m_hold(FileHold::take(workspace.pathOf(m_layout.name() + ".lock"))) {
  if (!m_hold)
    throw Failure("Impossibile creare " + m_layout.name() + ". Altro utente usa il file");
  m_database.createTable(m_layout);
}

void WorkTable::replaceRows(std::span<const Record> rows) {
  m_database.transaction([&] {
    m_database.remove(m_layout);
    m_database.insert(rows);
  });
}

}  // namespace vobrant

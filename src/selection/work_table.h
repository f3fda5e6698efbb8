#pragma once

#include "data/workspace.h"
#include "selection/ranking.h"
#include "store/file_hold.h"

namespace vobrant {

/// The table that keeps the last ranking of a custom index. One copy of the program holds it at a time.
class WorkTable {
public:
  /// Makes it empty, in place of the earlier one. Throws a Failure while another copy holds it.
  WorkTable(Workspace& workspace, Layout layout);

  void store(const Ranking& ranking);

private:
  Database& m_database;
  Layout m_layout;
  std::unique_ptr<FileHold> m_hold;
};

}  // namespace vobrant

#pragma once

#include "data/workspace.h"
#include "lists/vista_lista.h"
#include "selection/custom_index.h"
#include "store/file_hold.h"

namespace vobrant {

/// The work table of a custom index: the bulls of a view, from the highest index down. One copy of the program holds it
/// at a time, and its rows stay in the working folder afterwards.
class Ranking {
public:
  /// Hears how many bulls have been read, after each one. It must not wait for the user.
  using Progress = std::function<void(int bulls)>;

  /// Makes the table empty, in place of the earlier one. Throws a Failure while another copy holds it.
  Ranking(Workspace& workspace, CustomIndex index);

  /// Bulls with the same index keep the view's order. A Failure leaves the last ranking as it was.
  void compute(const WeightValues& weights, VistaLista& view, const Progress& progress = {});

  /// Of the last computation.
  const WeightValues& weights() const { return m_weights; }
  int size() const { return static_cast<int>(m_ids.size()); }
  /// Up to `count` rows. The best bull has the place 0, and `prog` 1.
  std::vector<Record> rows(int from, int count) const;

private:
  Database& m_database;
  CustomIndex m_index;
  std::unique_ptr<FileHold> m_hold;
  WeightValues m_weights;
  std::vector<RowId> m_ids;
};

}  // namespace vobrant

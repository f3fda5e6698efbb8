#pragma once

#include "selection/custom_index.h"

namespace vobrant {

/// The rows of a ranking, shared by the grid and by a report that is being shown.
using RankedRows = std::shared_ptr<const std::vector<Record>>;

/// Ranks the bulls handed to it by a custom index.
class Ranking {
public:
  /// Throws a Failure for weights from which no index can be formed.
  Ranking(const CustomIndex& index, const WeightValues& weights);

  /// The fields that `add` expects of a bull, in this order.
  const Layout& bullFields() const { return m_bullFields; }

  void add(const Record& bull);

  int size() const { return static_cast<int>(m_rows.size()); }

  /// Hands over the rows of the work table, numbered from the highest index down. Bulls with the same index follow in
  /// the order in which they were added.
  std::vector<Record> takeRows();

private:
  Layout m_table;
  Layout m_bullFields;
  std::vector<std::pair<size_t, size_t>> m_copies;  ///< A place in the row, and the place in the bull that fills it.
  Scorer m_scorer;
  bool m_isOfficial;
  std::vector<Record> m_rows;
};

}  // namespace vobrant

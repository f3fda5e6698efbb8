#pragma once

#include "lists/vista_lista.h"
#include "selection/custom_index.h"
#include "selection/packed_rows.h"

namespace vobrant {

/// The bulls of a view, from the highest custom index down. Bulls with the same index keep the view's order.
class Ranking {
public:
  /// Hears how many bulls have been read, after each one.
  using Progress = std::function<void(int bulls)>;

  /// Of no bulls.
  explicit Ranking(const CustomIndex& index) : m_rows(index.workTable) {}
  /// Throws a Failure for weights from which no index can be formed.
  Ranking(const CustomIndex& index, WeightValues weights, VistaLista& view, const Progress& progress = {});

  const WeightValues& weights() const { return m_weights; }
  int size() const { return m_rows.size(); }
  /// A row of the work table. The best bull has the place 0, and `prog` 1.
  Record row(int place) const;

private:
  struct Entry {
    double index;
    int positionInView;
    int row;
  };

  WeightValues m_weights;
  PackedRows m_rows;
  std::vector<Entry> m_order;
};

}  // namespace vobrant

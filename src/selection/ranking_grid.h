#pragma once

#include "lists/navigation_bar.h"
#include "selection/ranking.h"
#include "ui/grid.h"

namespace vobrant {

/// A ranking, from the best bull down.
class RankingGrid : public Grid {
  Q_OBJECT

public:
  RankingGrid(const CustomIndex& index, const Dictionary& texts, const Formats& formats);

  const std::shared_ptr<const Ranking>& ranking() const;
  /// The first row becomes current.
  void setRanking(std::shared_ptr<const Ranking> ranking);

  /// None while the ranking is empty.
  std::optional<Record> current() const;
  /// Stops at the ends, and takes the focus.
  void step(NavigationBar::Step step);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  class Model;

  void fitColumns();

  Model* m_model;
};

}  // namespace vobrant

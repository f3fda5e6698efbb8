#pragma once

#include "lists/list_opener.h"
#include "selection/ranking.h"
#include "selection/work_table.h"
#include "ui/screen.h"

namespace vobrant {

class RankingGrid;
class WeightsPanel;

/// Ranks the bulls of a view by an index with the user's own weights. Of the view it moves only the current bull.
class IndexBuilder : public Screen {
  Q_OBJECT

public:
  /// Throws a Failure while another copy of the program holds the work table.
  IndexBuilder(Shell& shell, VistaLista& view, ListOpener& opener, CustomIndex index);

private:
  void compute();
  void showCount(int bulls);
  void openCard();
  void preview();

  VistaLista& m_view;
  ListOpener& m_opener;
  CustomIndex m_index;
  Dictionary m_texts;
  WorkTable m_workTable;
  WeightsPanel* m_weights;
  RankingGrid* m_grid;
  QLabel* m_counter;
  QPushButton* m_cardButton = nullptr;
  QPushButton* m_reportButton = nullptr;
};

}  // namespace vobrant

#pragma once

#include "lists/list_opener.h"
#include "lists/navigation_bar.h"
#include "selection/ranking.h"
#include "ui/screen.h"

namespace vobrant {

class RecordGrid;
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
  void step(NavigationBar::Step step);
  void openCard();
  void preview();

  VistaLista& m_view;
  ListOpener& m_opener;
  CustomIndex m_index;
  Dictionary m_texts;
  Ranking m_ranking;
  WeightsPanel* m_weights;
  RecordGrid* m_grid;
  QLabel* m_counter;
  QPushButton* m_cardButton = nullptr;
  QPushButton* m_reportButton = nullptr;
};

}  // namespace vobrant

#pragma once

#include "lists/list_opener.h"
#include "printing/card_lists/check_profile.h"
#include "ui/screen.h"

namespace vobrant {

/// A card-printing list: the user ticks bulls of a view and prints their cards in one go.
class CheckList : public Screen {
  Q_OBJECT

public:
  CheckList(Shell& shell, VistaLista& view, ListOpener& opener, CheckProfile profile);

protected:
  void activated() override;

private:
  RecordGrid* makeGrid(const Dictionary& texts, const BreedRecord& breed);
  QLayout* makeButtons(const Dictionary& texts);
  void setAllTicks(bool isTicked);
  void openCard();

  VistaLista& m_view;
  ListOpener& m_opener;
  CheckProfile m_profile;
  Ticks m_ticks;
  RecordGrid* m_grid = nullptr;
};

}  // namespace vobrant

#pragma once

#include "data/breed_record.h"
#include "lists/record_grid.h"
#include "printing/card_lists/batch_print.h"

namespace vobrant {

/// What sets one card-printing list apart from the others.
struct CheckProfile {
  using MakeGrid = RecordGrid* (*)(Shell&, VistaLista&, const Dictionary&, GridColumns, RowColours);

  QString name;
  bool isMaximised = false;
  /// Without one the screen shows the list context, as the browser's caption does.
  std::optional<QString> caption;
  /// Of the tick column, which stands before the others.
  Caption tickHeader;
  GridColumns columns;
  RowColours (*rowColours)(const BreedRecord&) = nullptr;
  /// Explains the row colours and the trend pictures.
  bool hasLegend = false;
  MakeGrid makeGrid = gridOfTheView;

  static RecordGrid* gridOfTheView(Shell& shell, VistaLista& view, const Dictionary& texts, GridColumns columns,
                                   RowColours colours);
};

/// For the three Bruna lists.
CheckProfile checkProfile(List list);

}  // namespace vobrant

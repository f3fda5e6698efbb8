#pragma once

#include "lists/record_grid.h"
#include "lists/vista_lista.h"

namespace vobrant {

/// The grid of a list view: its highlighted row is the view's current bull, whichever of the two moves.
class BullGrid : public RecordGrid {
  Q_OBJECT

public:
  BullGrid(const QString& name, Shell& shell, VistaLista& view, Dictionary texts);

  /// Also highlights the current bull.
  void setColumns(GridColumns columns, RowColours rowColours = {});

private:
  void showRows();

  VistaLista& m_view;
};

}  // namespace vobrant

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

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void showRows();
  bool showsLatest();

  Shell& m_shell;
  VistaLista& m_view;
  /// The last press only brought a new release into sight.
  bool m_isPressDropped = false;
};

}  // namespace vobrant

#include "lists/bull_grid.h"

#include <utility>

namespace vobrant {

BullGrid::BullGrid(const QString& name, Shell& shell, VistaLista& view, Dictionary texts)
    : RecordGrid(name, shell, view.layout(), std::move(texts)), m_shell(shell), m_view(view) {
  connect(&view, &VistaLista::rowsChanged, this, &BullGrid::showRows);
  connect(&view, &VistaLista::currentChanged, this, [this] {
    retryRows();  // The list has just been read, so whatever kept it from being read is over.
    showRow(m_view.position());
  });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, &shell](const QModelIndex& cell) {
    if (cell.isValid() && cell.row() != m_view.position() && !shell.desktop.attempt([&] { m_view.goTo(cell.row()); }))
      showRow(m_view.position());
  });
  showRows();
}

void BullGrid::setColumns(GridColumns columns, RowColours rowColours) {
  RecordGrid::setColumns(std::move(columns), std::move(rowColours));
  showRow(m_view.position());
}

void BullGrid::keyPressEvent(QKeyEvent* event) {
  if (showsLatest())
    RecordGrid::keyPressEvent(event);
}

void BullGrid::mousePressEvent(QMouseEvent* event) {
  m_isPressDropped = !showsLatest();
  if (!m_isPressDropped)
    RecordGrid::mousePressEvent(event);
}

// The second press of a double click is aimed where the first was: after a first press that only brought a new
// release into sight, it acts on nothing either.
void BullGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!std::exchange(m_isPressDropped, false) && showsLatest())
    RecordGrid::mouseDoubleClickEvent(event);
}

// A press or a key is aimed at the rows in sight. When another copy has imported since they were read, the grid shows
// the new release instead, and the user acts again on what is then in sight.
bool BullGrid::showsLatest() {
  bool isLatest = false;
  m_shell.desktop.attempt([&] { isLatest = m_view.readAsShown(); });
  return isLatest;
}

void BullGrid::showRows() {
  setRows(m_view.size(), [this](int from, int count) { return m_view.page(from, count, m_view.layout()); });
}

}  // namespace vobrant

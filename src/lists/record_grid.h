#pragma once

#include "lists/record_model.h"
#include "ui/grid.h"

namespace vobrant {

/// A grid of any number of bulls, whose columns fill its width and never cut a figure.
class RecordGrid : public Grid {
  Q_OBJECT

public:
  /// The headers of the columns are looked up in `texts`.
  RecordGrid(const QString& name, Shell& shell, Layout layout, Dictionary texts);

  /// The current row stays.
  void setColumns(GridColumns columns, RowColours rowColours = {});
  /// No row is current afterwards.
  void setRows(int count, RecordModel::Fetch fetch);
  /// Draws lines between the columns only.
  void dropRowLines();

  const RecordModel& records() const { return *m_model; }
  /// Highlights the row, or none, and brings it into sight, but while a press is handled: a press never moves the grid
  /// under the pointer, so a row that it makes current stays where it is until the user scrolls or moves by key.
  void showRow(std::optional<int> row);
  /// Brings the current row wholly into sight, as when the user comes back to the grid from the card of its bull.
  void showCurrentRow() { scrollTo(currentIndex()); }

  QSize sizeHint() const override;

Q_SIGNALS:
  /// The user has pressed Enter on the current row, or double-clicked it in a column that opens its card.
  void cardWanted();

protected:
  void retryRows() { m_model->retry(); }

  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  void toggleTick(int row, const GridColumn& column);
  int neededWidth(int column) const;
  void widenFor(int column, int fromRow, int endRow);
  void fitColumns();

  Dictionary m_texts;
  RecordModel* m_model;
  std::vector<QString> m_widestSeen;  ///< For each column.
  bool m_isPressing = false;          ///< While a press is handled.
  QPoint m_pressedAt;
};

}  // namespace vobrant

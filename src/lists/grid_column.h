#pragma once

#include "data/dictionary.h"

#include <QColor>

namespace vobrant {

class Ticks;

/// The picture of a cell; none when its name is empty.
struct CellIcon {
  QString picture;
  QString tooltip;
};

/// An invalid colour leaves the grid's own.
struct Colours {
  QColor ground;
  QColor ink;
};

using RowColours = std::function<Colours(const Record& bull)>;

/// One column of a grid of bulls.
struct GridColumn {
  QString field;
  Caption header;
  Mask mask;
  /// The least width in design pixels. Without one the column fits its field and takes a share of the spare room.
  int width = 0;
  bool opensCard = true;  ///< On a double click.
  bool takesRowColours = false;
  QColor ground;

  /// Shows a picture in place of the field.
  CellIcon (*icon)(const Record& bull) = nullptr;
  /// Shows a tick box in place of the field.
  Ticks* ticks = nullptr;

  bool showsField() const { return !icon && !ticks; }
};

using GridColumns = std::vector<GridColumn>;

inline GridColumn iconColumn(QString field, CellIcon (*icon)(const Record&), Caption header = {}) {
  return {.field = std::move(field), .header = std::move(header), .width = 28, .opensCard = false, .icon = icon};
}

/// The ticks must outlive the grid.
inline GridColumn tickColumn(Ticks& ticks, Caption header = {}) {
  return {.field = "m_sogg", .header = std::move(header), .width = 28, .opensCard = false, .ticks = &ticks};
}

/// The first column that shows the field, which must be among them.
inline GridColumn& columnFor(GridColumns& columns, const QString& field) {
  return columns.at(std::ranges::find(columns, field, &GridColumn::field) - columns.begin());
}

}  // namespace vobrant

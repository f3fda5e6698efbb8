#pragma once

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QString>

namespace vobrant {

/// The look of a bar chart. Lengths are design units; the painter scales them to the room that it is given.
struct ChartTemplate {
  QSizeF size{800, 450};
  bool keepsProportions = true;  ///< Otherwise the plot stretches to fill its room.
  int textSize = 15;
  QColor positive;
  QColor negative;
  QHash<int, QColor> barColours;  ///< Bars, counted from 1, that have a colour of their own whatever their sign.
};

/// Chart number `record` (from 1) of the delivered template `name`, such as "grafo_b". Throws Failure without it.
ChartTemplate chartTemplate(const QString& name, int record = 1);

}  // namespace vobrant

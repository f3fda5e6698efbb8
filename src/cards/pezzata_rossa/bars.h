#pragma once

#include "cards/table.h"

namespace vobrant::cards::pezzata_rossa {

/// The fill of the proven card's bars on base 100, which does not tell their side.
inline constexpr QColor indexBarColour{0x3f, 0xae, 0x8f};

/// An index on base 100 of a proven bull. It has no cut marks.
BarFigure provenIndexBar(const QString& field);

/// The scale of a young bull's indices on base 100.
BarScale youngIndexScale();
/// Green above 100 and red otherwise, without cut marks.
BarFigure youngIndexBar(const QString& field);

/// The same bar in standard deviations, green from 0 on and red below.
BarFigure colouredBySign(BarFigure bar);

}  // namespace vobrant::cards::pezzata_rossa

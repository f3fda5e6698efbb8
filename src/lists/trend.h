#pragma once

#include "data/dictionary.h"

#include <span>

namespace vobrant {

/// How a Bruna proven bull moved since the previous evaluation: one value of its field `g`.
struct Trend {
  int code = 0;
  QString picture;
  QString tooltip;  ///< Italian in every language.
  Caption legend;
};

/// In the order of the legend.
std::span<const Trend> trends();

/// What the grid shows: nothing for the code 0, and "no longer approved" for a code that is not known.
const Trend* trendShownFor(int code);

/// The key of the card report's legend line, where an unknown code reads as "no earlier publication".
QString trendLegendKey(int code);

}  // namespace vobrant

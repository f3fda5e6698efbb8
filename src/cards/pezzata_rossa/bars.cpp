#include "cards/pezzata_rossa/bars.h"

namespace vobrant::cards::pezzata_rossa {

BarFigure provenIndexBar(const QString& field) {
  return {.name = field,
          .scale = BarScale::ofBase100(),
          .value = [field](const Bull& bull) { return bull.number(field); },
          .colour = [](const Bull&) { return indexBarColour; },
          .marksCuts = false};
}

BarScale youngIndexScale() {
  BarScale scale = BarScale::ofBase100();
  scale.cutOnTheLeft = {-151, 150, Cut::Left};
  return scale;
}

BarFigure youngIndexBar(const QString& field) {
  BarFigure bar = provenIndexBar(field);
  bar.scale = youngIndexScale();
  bar.colour = [field](const Bull& bull) { return bull.number(field) > 100 ? pureGreen : pureRed; };
  return bar;
}

BarFigure colouredBySign(BarFigure bar) {
  bar.colour = [value = bar.value](const Bull& bull) { return value(bull).value_or(0) >= 0 ? pureGreen : pureRed; };
  return bar;
}

}  // namespace vobrant::cards::pezzata_rossa

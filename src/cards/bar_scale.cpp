/*
 * Turns a value into a bar by its distance from the axis, with fixed bars for what runs beyond
 * three steps.
 */
#include "cards/bar_scale.h"

namespace vobrant::cards {

BarScale BarScale::ofDeviations() {
  return {};
}

BarScale BarScale::ofBase100() {
  // Twelve points at 4.17 pixels come to 50.04, one step of the scale.
  return {.axis = 100,
          .step = 12,
          .pixelsPerUnit = 4.17,
          .cutOnTheLeft = {-143, 145, Cut::Left},
          .cutOnTheRight = {0, 144, Cut::Right},
          .zeroIsMissing = true};
}

Bar BarScale::barOf(std::optional<double> value) const {
  if (!value || (zeroIsMissing && *value <= 0))
    return {};
  const double distance = *value - axis;
  const double reach = stepsPerSide * step;
  // Only a value past the reach is cut: on base 100, 136 is still drawn to length and 137 is not.
  if (distance > reach)
    return cutOnTheRight;
  if (distance < -reach)
    return cutOnTheLeft;
  const double length = distance * pixelsPerUnit;
  // A negative length is itself the left edge: −1 deviation gives left −50 and width 50 plus the
  // overhang.
  return distance >= 0 ? Bar{0, length} : Bar{length, leftOverhang - length};
}

QStringList BarScale::marks() const {
  QStringList marks;
  for (int n = -stepsPerSide; n <= stepsPerSide; ++n)
    marks << QString::number(axis + n * step);
  return marks;
}

}  // namespace vobrant::cards

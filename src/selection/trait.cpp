/*
 * Brings a stored figure, be it a number or a text, onto the scale of its trait.
 */
#include "selection/trait.h"

#include "base/numbers.h"

namespace vobrant {

double Trait::standardised(const Value& value) const {
  const auto* text = std::get_if<QString>(&value);
  const std::optional<double> figure = text ? leadingNumber(*text) : std::get<double>(value);
  // With mean 100 and unit 20, a figure of 130 gives 1.5. An unset mark equals no figure.
  return !figure || figure == missingMark ? 0 : (*figure - mean) / unit;
}

}  // namespace vobrant

#pragma once

#include "store/record.h"

namespace vobrant {

/// A figure of a bull as it enters a custom index.
struct Trait {
  QString field;
  double mean = 0;
  double unit = 1;
  std::optional<double> missingMark;  ///< The number that says that the bull has no such figure.

  /// The distance from the mean, in units, of the field's value. A missing figure, or a text without a number, stands
  /// at the mean.
  double standardised(const Value& value) const;
};

}  // namespace vobrant

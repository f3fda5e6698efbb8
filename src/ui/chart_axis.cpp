/*
 * Tries steps of 1, 2, 5, 10 and so on, from the finest that the decimals allow, until six or
 * fewer cover the range.
 */
#include "ui/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace vobrant {

ChartAxis tidyAxis(double lowest, double highest, int decimals) {
  constexpr int mostSteps = 6;
  constexpr double slack = 1e-9;  // 0.3 / 0.1 is three steps, whatever the binary fractions say.
  lowest = std::min(lowest, 0.0);
  highest = std::max(highest, 0.0);
  // An empty range would leave the chart no height to divide, so it gets one line either side of
  // 0.
  if (lowest == highest)
    return {.step = 1, .firstLine = -1, .lastLine = 1, .decimals = 0};

  for (int exponent = -decimals;; ++exponent) {
    for (const int factor : {1, 2, 5}) {
      const double step = factor * std::pow(10.0, exponent);
      const double first = std::floor(lowest / step + slack);
      const double last = std::ceil(highest / step - slack);
      // For 0 to 37 without decimals, steps 1, 2 and 5 need 37, 19 and 8; step 10 needs 4 and is
      // taken.
      if (!(last - first > mostSteps))
        return {step, static_cast<int>(first), static_cast<int>(last), std::max(0, -exponent)};
    }
  }
}

}  // namespace vobrant

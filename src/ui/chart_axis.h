#pragma once

namespace vobrant {

/// The value axis of a chart: the lines from `firstLine` to `lastLine` stand at whole multiples of `step`.
struct ChartAxis {
  double step = 1;
  int firstLine = 0;
  int lastLine = 1;
  int decimals = 0;  ///< As many as the step needs.
};

/// An axis of a few steps of 1, 2 or 5 times a power of ten that holds 0 and both values. Values that have only
/// `decimals` decimals get no finer step than that.
ChartAxis tidyAxis(double lowest, double highest, int decimals);

}  // namespace vobrant

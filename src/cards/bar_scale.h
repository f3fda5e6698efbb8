#pragma once

#include <QStringList>

#include <optional>

namespace vobrant::cards {

/// The end of the scale that a bar runs beyond.
enum class Cut { None, Left, Right };

/// A horizontal bar in design pixels, measured from the axis of its scale.
struct Bar {
  double left = 0;
  double width = 0;
  Cut cut = Cut::None;

  bool operator==(const Bar&) const = default;
};

/// Turns values into bars. Every scale has three steps of 50 design pixels on either side of its axis.
struct BarScale {
  static constexpr int stepsPerSide = 3;
  static constexpr double pixelsPerStep = 50;

  /// Standard deviations around 0.
  static BarScale ofDeviations();
  /// Index points around 100, twelve to a step. An index of 0 or less is missing.
  static BarScale ofBase100();

  /// A missing value gives a bar of no width at the axis.
  Bar barOf(std::optional<double> value) const;
  /// The values written over the steps, from left to right.
  QStringList marks() const;

  double axis = 0;
  double step = 1;
  double pixelsPerUnit = 50;
  Bar cutOnTheLeft{-142, 144, Cut::Left};
  Bar cutOnTheRight{0, 145, Cut::Right};
  /// How far a bar on the left reaches over the axis.
  double leftOverhang = 0;
  bool zeroIsMissing = false;
};

}  // namespace vobrant::cards

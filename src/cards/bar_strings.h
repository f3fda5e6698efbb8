#pragma once

#include "report/report_values.h"

#include <optional>
#include <vector>

namespace vobrant::cards {

/// A bar as a report takes it: a run of the glyph "g" on one side of the axis, in 24 columns a side. A bar that is
/// cut carries the mark "g g" at its far end.
struct BarStrings {
  QString left;
  QString right;

  bool operator==(const BarStrings&) const = default;
};

/// The blanks in front of a production bar on the left of the axis.
enum class LeftPadding {
  /// The whole part of what the bar leaves of its side: 24 − 8 × 1.76 = 9.92 gives 9 blanks before 14 glyphs.
  wholePartOfRest,
  /// As many as the glyphs leave of the side, so that the text is always 24 columns.
  toFullSide,
};

/// Eight glyphs to a standard deviation, the fraction dropped. No value gives no bar.
BarStrings productionStrings(std::optional<double> deviations, LeftPadding padding = LeftPadding::wholePartOfRest);

/// Eight glyphs to a standard deviation, to the nearest glyph.
BarStrings deviationStrings(double deviations);

/// An index on base 100, eight glyphs to five points and cut beyond fifteen. A missing index gives two empty texts.
BarStrings functionalStrings(double index);

/// An index on base 100, 0.67 glyphs to a point and full from 36 on, without a cut mark. A missing index gives two
/// empty texts.
BarStrings base100Strings(double index);

/// The right-hand strings under the stem followed by 1, the left-hand ones under the stem followed by 2.
ReportValues barValues(const QString& stem, const std::vector<BarStrings>& bars);

}  // namespace vobrant::cards

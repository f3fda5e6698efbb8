/*
 * Writes bars as text for the reports, one string for each side of the axis. The scales measure a
 * distance from their axis and turn it into a whole number of glyphs. Those with a cut mark ask
 * cut() first and call uncut() only when the value lies within reach; base100Strings limits the
 * length instead. barValues then gathers the pairs into two lists in the order of the bars.
 */
#include "cards/bar_strings.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace vobrant::cards {
namespace {

constexpr int columns = 24;
constexpr int glyphsPerDeviation = 8;

// The cast drops a fraction, so callers round or truncate the length beforehand in the way their
// scale needs.
QString glyphs(double count) {
  return QString(static_cast<int>(count), u'g');
}

QString blankSide() {
  return QString(columns, u' ');
}

/// A bar within its scale. On the left its glyphs come after `blanks` and end the text, as they end at the axis.
BarStrings uncut(double distance, double length, double blanks, const QString& otherSide) {
  // A distance of 0 takes the left branch and gives a side of 24 blanks without a glyph.
  if (distance > 0)
    return {otherSide, glyphs(length)};
  return {QString(static_cast<int>(blanks), u' ') + glyphs(length), otherSide};
}

/// A bar of a whole number of glyphs, which fills the side in front of it with blanks.
BarStrings uncut(double distance, double length, const QString& otherSide) {
  return uncut(distance, length, columns - length, otherSide);
}

// The limits themselves are not cut: 3 deviations give 24 glyphs, which just fill the side.
std::optional<BarStrings> cut(double reach, double distance, const QString& otherSide) {
  if (distance > reach)
    return BarStrings{otherSide, glyphs(columns - 2) + "g g"};
  if (distance < -reach)
    return BarStrings{"g g" + glyphs(columns - 2), otherSide};
  return std::nullopt;
}

BarStrings cutBeyond(double reach, double distance, double length, const QString& otherSide) {
  if (const auto isCut = cut(reach, distance, otherSide))
    return *isCut;
  return uncut(distance, length, otherSide);
}

}  // namespace

BarStrings productionStrings(std::optional<double> deviations, LeftPadding padding) {
  const double distance = deviations.value_or(0);
  if (const auto isCut = cut(3, distance, blankSide()))
    return *isCut;
  const double length = std::abs(distance) * glyphsPerDeviation;
  // For −1.76 the length is 14.08 and 14 glyphs are written. toFullSide takes 14 from 24 and
  // leaves 10 blanks, where the other padding truncates 9.92 to 9.
  const double blanks = padding == LeftPadding::wholePartOfRest ? columns - length : columns - std::trunc(length);
  return uncut(distance, std::trunc(length), std::trunc(blanks), blankSide());
}

BarStrings deviationStrings(double deviations) {
  return cutBeyond(3, deviations, roundTo(std::abs(deviations) * glyphsPerDeviation, 0), blankSide());
}

BarStrings functionalStrings(double index) {
  if (index <= 0)
    return {};
  const double distance = index - 100;
  // The factor 1.6 makes 15 points fill the 24 columns. An index of 93 gives 11.2, so 11 glyphs
  // after 13 blanks.
  return cutBeyond(15, distance, roundTo(std::abs(distance) * 1.6, 0), {});
}

BarStrings base100Strings(double index) {
  if (index <= 0)
    return {};
  const double distance = index - 100;
  // An index of 60 would give 27 glyphs; the limit of 24 also keeps the number of blanks from
  // falling below zero.
  return uncut(distance, std::min<double>(columns, roundTo(std::abs(distance) * 0.67, 0)), {});
}

ReportValues barValues(const QString& stem, const std::vector<BarStrings>& bars) {
  QStringList right, left;
  for (const BarStrings& bar : bars) {
    right << bar.right;
    left << bar.left;
  }
  return {{stem + '1', right}, {stem + '2', left}};
}

}  // namespace vobrant::cards

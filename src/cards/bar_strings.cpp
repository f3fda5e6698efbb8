#include "cards/bar_strings.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace vobrant::cards {
namespace {

constexpr int columns = 24;
constexpr int glyphsPerDeviation = 8;

QString glyphs(double count) {
  return QString(static_cast<int>(count), u'g');
}

QString blankSide() {
  return QString(columns, u' ');
}

BarStrings uncut(double distance, double length, const QString& otherSide) {
  if (distance > 0)
    return {otherSide, glyphs(length)};
  return {glyphs(length).rightJustified(columns), otherSide};
}

BarStrings cutBeyond(double reach, double distance, double length, const QString& otherSide) {
  if (distance > reach)
    return {otherSide, glyphs(columns - 2) + "g g"};
  if (distance < -reach)
    return {"g g" + glyphs(columns - 2), otherSide};
  return uncut(distance, length, otherSide);
}

}  // namespace

BarStrings productionStrings(std::optional<double> deviations) {
  const double distance = deviations.value_or(0);
  return cutBeyond(3, distance, std::trunc(std::abs(distance) * glyphsPerDeviation), blankSide());
}

BarStrings deviationStrings(double deviations) {
  return cutBeyond(3, deviations, roundTo(std::abs(deviations) * glyphsPerDeviation, 0), blankSide());
}

BarStrings functionalStrings(double index) {
  if (index <= 0)
    return {};
  const double distance = index - 100;
  return cutBeyond(15, distance, roundTo(std::abs(distance) * 1.6, 0), {});
}

BarStrings base100Strings(double index) {
  if (index <= 0)
    return {};
  const double distance = index - 100;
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

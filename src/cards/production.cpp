/*
 * Turns a bull's milk, fat and protein breeding values into two card tables and into the values
 * for a report. Both paths share one table of field names and the same two calculations, the
 * confidence range and the bar length, so card and report agree on them. The table cells hold
 * functions that compute their figure once a bull is given, while the report values are computed
 * at once.
 */
#include "cards/production.h"

#include "base/numbers.h"
#include "cards/bar_strings.h"

#include <cmath>

namespace vobrant::cards {
namespace {

// What differs between the traits. `perCent` is null for a trait without a percentage, so test it
// before use.
struct YieldFields {
  const char* kilograms;
  const char* perCent;
  const char* mask;
  const char* rangeName;
  const char* boundName;
};

// Indexed by the number of the `Yield`, so the rows must keep the order of that enum.
constexpr std::array<YieldFields, 3> yieldFields{{
    {"latte", nullptr, "99,999", "Latte", "latte"},
    {"gras_k", "gras_p", "9,999", "Grasso", "grasso"},
    {"prot_k", "prot_p", "9,999", "Prot", "prot"},
}};

size_t placeOf(Yield yield) {
  return static_cast<size_t>(yield);
}

// `side` is -1 for the lower end and +1 for the upper one: 900 kg with a range of 300 gives 600
// and 1200.
Figure bound(const QString& prefix, Yield yield, int side) {
  const YieldFields& fields = yieldFields[placeOf(yield)];
  const auto value = [=](const Bull& bull) {
    return bull.number(fields.kilograms) + side * confidenceRange(bull, yield);
  };
  return Figure::number(prefix + fields.boundName, value, Mask{fields.mask});
}

}  // namespace

double confidenceRange(double reliability, double deviation) {
  // A reliability of 75 and a deviation of 600 give the root of 25 × 600 × 600 / 100, which is
  // 300. Without the lower limit of 0, a reliability above 100 would take the root of a negative
  // number.
  return roundTo(std::sqrt(std::max(0.0, 100 - reliability) * deviation * deviation / 100));
}

double confidenceRange(const Bull& bull, Yield yield) {
  // The three traits share one reliability and differ only in their deviation, which is not the
  // one that `barValue` divides by.
  return confidenceRange(bull.number("attend_p"), bull.deviations.ofRanges[placeOf(yield)]);
}

std::optional<double> barValue(const Bull& bull, Yield yield) {
  const size_t place = placeOf(yield);
  const auto value = quotient(bull.number(yieldFields[place].kilograms), bull.deviations.ofBars[place]);
  return value ? std::optional(roundTo(*value, 2)) : std::nullopt;
}

Table productionTable(Label title, const YieldLabels& labels, const BarScale& scale) {
  Table table{.title = std::move(title), .headings = {{}, fixed("Kg"), fixed("%"), fixed("CR +/-"), scale}};
  for (const Yield yield : allYields) {
    const size_t place = placeOf(yield);
    const YieldFields& fields = yieldFields[place];
    table.rows.push_back({
        labels[place],
        Figure(fields.kilograms, Mask{fields.mask}).prominent(),
        fields.perCent ? Cell{fields.perCent, Mask{"99.99"}} : Cell{},
        Figure::number(
            QString("CR") + fields.rangeName, [=](const Bull& bull) { return confidenceRange(bull, yield); },
            Mask{"999"}),
        BarFigure{"d_barra" + QString::number(place + 1), scale,
                  [=](const Bull& bull) { return barValue(bull, yield); }},
    });
  }
  table.widths = {3, 3, 2, 2, 13};
  return table;
}

Table intervalTable(Label title, const YieldLabels& labels) {
  // The fourth heading, `Kg`, stands over the breeding value, the fourth of the six cells in a
  // row.
  Table table{.title = std::move(title), .headings = {{}, {}, {}, fixed("Kg")}, .widths = {4, 3, 1, 3, 1, 3}};
  for (const Yield yield : allYields) {
    const YieldFields& fields = yieldFields[placeOf(yield)];
    table.rows.push_back({labels[placeOf(yield)].lentTo(), bound("min_", yield, -1), fixed("<"),
                          Cell{fields.kilograms, Mask{fields.mask}}, fixed(">"), bound("max_", yield, +1)});
  }
  return table;
}

ReportValues productionValues(const Bull& bull, const ProductionReport& report) {
  ReportValues values;
  QStringList bars;
  std::vector<BarStrings> strings;
  for (const Yield yield : allYields) {
    values[QString("ncr") + yieldFields[placeOf(yield)].rangeName] = static_cast<int>(confidenceRange(bull, yield));
    const auto value = barValue(bull, yield);
    strings.push_back(productionStrings(value, report.padding));
    // An empty optional compares as less than 3, so a missing value is not shortened. A bar of 3.4
    // becomes 2.9; 3 and negative values stay as they are.
    const bool isDrawnShorter = report.handsOnDrawnBars && value > 3;
    // A missing value still adds an empty string, so each trait keeps its place in `barra`.
    bars << (value ? plainNumber(isDrawnShorter ? 2.9 : *value, 2) : QString());
  }
  values["barra"] = bars;
  values.insert(barValues("cBarraS", strings));
  return values;
}

}  // namespace vobrant::cards

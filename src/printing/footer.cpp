/*
 * Works out the averages printed under a list and sets them in fixed-width lines. Footer::fields
 * tells the caller what to read for each bull, and Footer::text then averages those fields over
 * the same bulls, so the records passed in must hold them.
 */
#include "printing/footer.h"

#include "base/fixed_text.h"
#include "base/numbers.h"

#include <cmath>

namespace vobrant {
namespace {

std::optional<double> measurement(const Value& value, Over over) {
  constexpr double noTypeProof = -9.99;
  const auto* text = std::get_if<QString>(&value);
  const std::optional<double> number = text ? leadingNumber(*text) : std::get<double>(value);
  // An empty number compares as less than 0.0, so aboveZero drops it together with 0 and negative
  // values. Under the other two rules an empty number passes through and is still nothing.
  const bool isMissing = over == Over::aboveZero ? number <= 0.0 : over == Over::typeProofs && number == noTypeProof;
  return isMissing ? std::nullopt : number;
}

}  // namespace

std::optional<double> average(std::span<const Record> bulls, const QString& field, Over over) {
  if (bulls.empty())
    return {};
  // Whole ten-thousandths add up exactly, so that an average that ends on a half is rounded as one.
  constexpr double scale = 10'000;
  // The place is looked up once, in the first bull's layout, so all the bulls must share that
  // layout.
  const size_t place = bulls.front().layout().indexOf(field);
  double sum = 0;
  int count = 0;
  for (const Record& bull : bulls) {
    if (const std::optional<double> value = measurement(bull.values()[place], over)) {
      // With 1.25 and 1.30 the sum is 12500 + 13000 = 25500, and 25500 / 20000 gives 1.275.
      sum += std::round(*value * scale);
      ++count;
    }
  }
  return quotient(sum, count * scale);
}

QStringList Footer::fields() const {
  QStringList names;
  for (const FooterLine& line : lines) {
    for (const FooterItem& item : line.items)
      names << item.field;
  }
  return names;
}

QStringList Footer::text(std::span<const Record> bulls, const Formats& formats) const {
  QStringList texts{heading.arg(bulls.size())};
  for (const FooterLine& line : lines) {
    QString text(line.indent, u' ');
    for (const FooterItem& item : line.items) {
      const Mask mask(item.picture);
      const std::optional<double> value = average(bulls, item.field, item.over);
      // A missing average becomes blanks of the mask's full width, which keeps the items after it
      // in their columns.
      const QString figure = value ? mask.format(*value, formats) : QString();
      text += item.label + figure.rightJustified(mask.width()) + QString(item.blanksAfter, u' ');
    }
    texts << (line.items.empty() ? text : withoutTrailingBlanks(text));
  }
  return texts;
}

}  // namespace vobrant

#include "base/numbers.h"

#include <array>
#include <cmath>

namespace vobrant {
namespace {

double powerOfTen(int exponent) {
  constexpr std::array exact{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  return static_cast<size_t>(exponent) < exact.size() ? exact[static_cast<size_t>(exponent)] : std::pow(10.0, exponent);
}

// Binary error in sums, products and quotients of our figures stays far below this margin, while a true result that
// misses a boundary misses it by far more.
double floorWithMargin(double magnitude) {
  return std::floor(magnitude + 1e-9 + magnitude * 4e-15);
}

double withSignOf(double value, double magnitude) {
  return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

// Reads the leading number and leaves in `text` what follows it. A QString is read in place, never copied.
template <typename Char>
std::optional<double> takeNumber(std::basic_string_view<Char>& text) {
  const auto take = [&text](char wanted) {
    const bool found = !text.empty() && text.front() == static_cast<Char>(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
  };
  double digits = 0;
  const auto takeDigits = [&] {
    int count = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1), ++count)
      digits = digits * 10 + (text.front() - '0');
    return count;
  };

  while (take(' ')) {
  }
  const bool negative = take('-');
  if (!negative)
    take('+');
  const int whole = takeDigits();
  const int decimals = take('.') ? takeDigits() : 0;
  if (whole + decimals == 0)
    return std::nullopt;
  return withSignOf(negative ? -1 : 1, digits / powerOfTen(decimals));
}

template <typename Char>
std::optional<double> wholeNumber(std::basic_string_view<Char> text) {
  const auto number = takeNumber(text);
  return text.find_first_not_of(static_cast<Char>(' ')) == std::basic_string_view<Char>::npos ? number : std::nullopt;
}

std::u16string_view unitsOf(const QString& text) {
  // A view, for `QString::utf16` would copy a text that does not own its characters.
  const QStringView units(text);
  return {units.utf16(), static_cast<size_t>(units.size())};
}

}  // namespace

double roundTo(double value, int decimals) {
  const double scale = powerOfTen(decimals);
  return withSignOf(value, floorWithMargin(std::abs(value) * scale + 0.5) / scale);
}

std::optional<double> quotient(double dividend, double divisor) {
  return divisor == 0 ? std::nullopt : std::optional(dividend / divisor);
}

std::optional<double> leadingNumber(std::string_view text) {
  return takeNumber(text);
}

std::optional<double> leadingNumber(const QString& text) {
  std::u16string_view units = unitsOf(text);
  return takeNumber(units);
}

double numberIn(const QString& text) {
  return leadingNumber(text).value_or(0);
}

std::optional<double> parseNumber(std::string_view text) {
  return wholeNumber(text);
}

std::optional<double> parseNumber(const QString& text) {
  return wholeNumber(unitsOf(text));
}

QString plainNumber(double value, int decimals) {
  return QString::number(roundTo(value, decimals), 'f', decimals);
}

QString str_0(double number, int width) {
  return plainNumber(number).rightJustified(width, u'0');
}

}  // namespace vobrant

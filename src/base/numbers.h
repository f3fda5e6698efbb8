#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace vobrant {

/// Rounds as decimal arithmetic would, halves away from zero: 1.005 gives 1.01 and 0.29 × 0.5 gives 0.15, although
/// both fall a hair short of the half in binary. Never gives a negative zero.
double roundTo(double value, int decimals = 0);

/// The quotient, or nothing when the divisor is zero.
std::optional<double> quotient(double dividend, double divisor);

/// The number with which a text begins, after any blanks: an optional sign, digits, an optional point and decimals.
/// Missing-value marks such as "-----" and "  .  " hold none.
std::optional<double> leadingNumber(const QString& text);
std::optional<double> leadingNumber(std::string_view text);

/// The number that a text reads as: its leading number, or 0.
double numberIn(const QString& text);

/// The number that is the whole text, blanks at the ends aside.
std::optional<double> parseNumber(const QString& text);
std::optional<double> parseNumber(std::string_view text);

/// Rounded and written with a point, without blanks or thousands separators.
QString plainNumber(double value, int decimals = 0);

/// A whole number padded with "0" to the width, in front of any sign, and never cut.
QString str_0(double number, int width);

}  // namespace vobrant

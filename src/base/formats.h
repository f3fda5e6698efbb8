#pragma once

#include "base/language.h"

#include <QDate>
#include <QString>

namespace vobrant {

/// How numbers and dates are written. The decimal point is "." in every language.
struct Formats {
  QChar thousands = u'.';
  bool monthFirst = false;

  static Formats of(Language language);

  /// Rounded, with thousands separators.
  QString grouped(double value, int decimals = 0) const;

  /// "31-12-2018" or "12/31/2018"; nothing for the empty date.
  QString date(QDate day) const;
};

/// Reads day, month and year parted by "/", "-", "." or blanks. Anything else is the empty date.
QDate parseDayFirst(const QString& text);

}  // namespace vobrant

/*
 * Writes numbers and dates in a language's style, and reads dates typed day first.
 */
#include "base/formats.h"

#include "base/numbers.h"

#include <QRegularExpression>

namespace vobrant {

Formats Formats::of(Language language) {
  return language == Language::en ? Formats{.thousands = u',', .monthFirst = true} : Formats{};
}

QString Formats::grouped(double value, int decimals) const {
  QString text = plainNumber(value, decimals);
  const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
  const qsizetype wholeEnd = text.size() - (decimals > 0 ? decimals + 1 : 0);
  // Works from the right, so an insertion never shifts the places still to come: 1234567.89 gets
  // separators at 4, then at 1. For -123 place 1 is the first digit, so none is added.
  for (qsizetype place = wholeEnd - 3; place > firstDigit; place -= 3)
    text.insert(place, thousands);
  return text;
}

QString Formats::date(QDate day) const {
  return day.toString(monthFirst ? u"MM/dd/yyyy" : u"dd-MM-yyyy");
}

QDate parseDayFirst(const QString& text) {
  static const QRegularExpression form(R"(^\s*(\d{1,2})[-/. ]+(\d{1,2})[-/. ]+(\d{4})\s*$)");
  const auto match = form.match(text);
  // A day that does not exist, such as 31-02-2020, matches the form but still gives an invalid
  // date.
  return match.hasMatch() ? QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt())
                          : QDate();
}

}  // namespace vobrant

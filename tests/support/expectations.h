#pragma once

#include "base/failure.h"

#include <QDate>
#include <QString>

#include <gmock/gmock.h>

#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& day, std::ostream* out) {
  *out << day.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}
QT_END_NAMESPACE

namespace vobrant {

/// For a QString, as in `EXPECT_THAT(caption, HasText("n. 12"))`.
MATCHER_P(HasText, part, "") {
  return arg.contains(part);
}

/// The message of the Failure that `work` throws; empty when it throws none.
inline QString failureOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Failure& failure) {
    return failure.message();
  }
  return {};
}

}  // namespace vobrant

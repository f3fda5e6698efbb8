#pragma once

#include <QString>

#include <stdexcept>

namespace vobrant {

/// Something that could not be done. The message tells the user, in short Italian, what failed and where.
class Failure : public std::runtime_error {
public:
  explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

  QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace vobrant

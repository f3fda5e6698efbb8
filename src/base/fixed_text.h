#pragma once

#include <QString>

namespace vobrant {

/// Exactly `width` characters: cut, or filled with blanks on the right.
QString fitted(const QString& text, int width);

QString withoutTrailingBlanks(QString text);

}  // namespace vobrant

#pragma once

#include <QByteArray>
#include <QString>

namespace vobrant {

QChar fromWindows1252(char byte);
QString fromWindows1252(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray toWindows1252(QStringView text);

}  // namespace vobrant

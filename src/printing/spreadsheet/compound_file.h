#pragma once

#include <QByteArray>

namespace vobrant {

/// The bytes of an OLE2 compound file that holds one stream.
QByteArray compoundFile(const char* streamName, const QByteArray& content);

}  // namespace vobrant

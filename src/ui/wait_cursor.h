#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace vobrant {

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  Q_DISABLE_COPY_MOVE(WaitCursor)
};

}  // namespace vobrant

/*
 * Implements the desktop interface with modal dialogs and the system's printers; the calls that
 * open a dialog block until the user has answered it.
 */
#pragma once

#include "ui/desktop.h"

namespace vobrant {

/// The real dialogs, over the active window.
class SystemDesktop : public Desktop {
public:
  void stop(const QString& text) override;
  void inform(const QString& text) override;
  void say(const QString& text) override;
  bool confirm(const QString& question) override;
  bool choosePrinter(QPrinter& printer) override;
  bool useDefaultPrinter(QPrinter& printer) override;
  bool hasDefaultPrinter() override;

protected:
  std::optional<QString> pickFolder(const QString& start) override;
};

}  // namespace vobrant

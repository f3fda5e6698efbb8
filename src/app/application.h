#pragma once

#include "app/wiring.h"

namespace vobrant {

/// One copy of the program: its working folder, its main window and all that lives for the whole run.
class Application : public QObject {
  Q_OBJECT

public:
  /// Opens the main screen in a window that is not yet shown. Throws a Failure when the folder cannot be worked in.
  Application(const QString& folder, Desktop& desktop, std::chrono::milliseconds patience = Database::usualPatience);
  ~Application() override;

  QWidget& window() { return *m_window; }
  Shell& shell() { return m_shell; }
  Wiring& wiring() { return m_wiring; }

Q_SIGNALS:
  /// The user has left by the main screen's exit button, the only way out.
  void finished();

private:
  Workspace m_workspace;
  Pictures m_pictures;
  std::unique_ptr<ScreenStack> m_window;
  Shell m_shell;
  Wiring m_wiring;
};

}  // namespace vobrant

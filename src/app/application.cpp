#include "app/application.h"

#include "app/main_screen.h"

#include <QCloseEvent>

namespace vobrant {
namespace {

class MainWindow : public ScreenStack {
public:
  MainWindow() {
    setWindowTitle("Vobrant 5.3c 6/12/2018");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  }

protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

  // The desktop moves a window only once it is no longer maximised.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState)
      QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
    ScreenStack::changeEvent(event);
  }
};

}  // namespace

Application::Application(const QString& folder, Desktop& desktop, std::chrono::milliseconds patience)
    : m_workspace(folder, patience),
      m_pictures(folder),
      m_window(std::make_unique<MainWindow>()),
      m_shell{m_workspace, desktop, m_pictures, *m_window},
      m_wiring(m_shell) {
  m_window->setWindowIcon(m_pictures.icon("vobrant.ico"));
  m_window->open(std::make_unique<MainScreen>(m_shell, m_wiring), [this] { Q_EMIT finished(); });
}

// The screens refer to all the rest, so they go first.
Application::~Application() {
  m_window.reset();
}

}  // namespace vobrant

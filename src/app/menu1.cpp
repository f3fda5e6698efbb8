#include "app/menu1.h"

#include "app/application.h"
#include "ui/system_desktop.h"
#include "ui/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vobrant {

int menu1(int /*argc*/, char** argv) {
  int nameOnly = 1;  // The program has no command line, not even Qt's.
  const QApplication qt(nameOnly, argv);
  QApplication::setApplicationName("Vobrant");
  QApplication::setQuitOnLastWindowClosed(false);
  theme::install();

  // The folder picker and the printer dialog speak the desktop's language.
  QTranslator dialogTexts;
  if (dialogTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&dialogTexts);

  SystemDesktop desktop;
  std::optional<Application> application;
  if (!desktop.attempt([&] { application.emplace(QDir::currentPath(), desktop); }))
    return EXIT_FAILURE;

  // Not quit(), which asks the window to close and gives up when it refuses.
  QObject::connect(&*application, &Application::finished, [] { QApplication::exit(EXIT_SUCCESS); });
  application->window().showMaximized();
  return QApplication::exec();
}

}  // namespace vobrant

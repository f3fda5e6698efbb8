#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace vobrant {

/// The real program on an X server of its own, with a window manager. It is worked from
/// outside by keys and mouse, and watched by reading the text off the screen. A step that does not succeed throws.
class RealProgram {
public:
  RealProgram();
  ~RealProgram();

  QString folder() const { return m_folder.path(); }

  void start();
  bool isRunning() { return !m_program.waitForFinished(0) && m_program.state() == QProcess::Running; }
  int waitForExit();

  /// Key names as xdotool takes them, parted by blanks: "Tab Tab alt+F4".
  void press(const QString& keys);
  void type(const QString& text);
  /// Waits for the words to show, and clicks that far from the last of them.
  void clickWords(const QString& words, QPoint offset = {}) { click(locate(words) + offset); }
  /// The same, with one notch of the wheel downwards.
  void turnWheel(const QString& words, QPoint offset) { click(locate(words) + offset, "5"); }
  /// Waits for a usable button with that picture, and clicks it.
  void clickButton(const QString& picture) { click(seeButton(picture)); }

  /// Waits until the screen shows the words in a row.
  void see(const QString& words) { locate(words); }
  QPoint seeButton(const QString& picture);
  /// Waits until another screen covers or blocks the button.
  void loseButton(const QString& picture);
  /// Waits until the keyboard is with a window whose title holds the text.
  void seeWindow(const QString& title);
  void waitUntil(const QString& what, const std::function<bool()>& holds);

  /// Runs a program on the same display, and gives what it printed.
  QString run(const QString& program, const QStringList& arguments);

private:
  QImage screen() const;
  QPoint locate(const QString& words);
  void click(QPoint place, const QString& button = "1");

  QTemporaryDir m_folder;
  QTemporaryDir m_scratch;
  QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
  QProcess m_server;
  QProcess m_windowManager;
  QProcess m_program;
};

}  // namespace vobrant

/*
 * Runs the program on a virtual X server, works it through xdotool and learns what it shows from
 * the file in which the server keeps its screen. The constructor starts the server, then the
 * window manager, and fills the environment that every later process is given. Waiting goes
 * through waitUntil, which polls a condition until it holds or throws once the time is up. Words
 * read by tesseract and pictures found by findButton both end as points on the screen that click
 * can use.
 */
#include "real_program.h"

#include "base/failure.h"
#include "button_finder.h"

#include <QDeadlineTimer>
#include <QRect>
#include <QThread>
#include <QtEndian>

namespace vobrant {
namespace {

// Limits a wait and also each program that run() starts. A wait looks at its deadline only between
// two polls, so a slow poll can carry it past this.
constexpr int patienceMs = 60'000;
constexpr int magnification = 2;  // Screen type is too small for the text reader.

// Letters that look alike on a screen count as the same.
QString folded(const QString& text) {
  // "Il|" becomes "iii". Both sides of a comparison have to be folded, as locate does.
  return text.toLower().replace(u'l', u'i').replace(u'|', u'i');
}

}  // namespace

RealProgram::RealProgram() {
  // With -displayfd the server picks a free display and prints its number, here to standard
  // output. With -noreset it does not start afresh when its last client leaves, and -fbdir puts
  // the screen file where screen() looks for it.
  m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset", "-fbdir", m_scratch.path()});
  waitUntil("the X server", [this] { return m_server.waitForReadyRead(100) || m_server.canReadLine(); });
  // The server prints a line such as "99", which becomes the display ":99".
  m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
  m_environment.insert("QT_QPA_PLATFORM", "xcb");
  m_environment.insert("HOME", m_scratch.path());
  // Keeps tesseract to one thread.
  m_environment.insert("OMP_THREAD_LIMIT", "1");
  m_environment.insert("LC_ALL", "C.UTF-8");
  m_environment.remove("WAYLAND_DISPLAY");

  // The window manager loses a window that appears before it runs its start-up command.
  const QString ready = m_scratch.filePath("ready");
  m_windowManager.setProcessEnvironment(m_environment);
  m_windowManager.start("openbox", {"--startup", "touch " + ready});
  waitUntil("the window manager", [&] { return QFile::exists(ready); });
}

RealProgram::~RealProgram() {
  // The clients end before the server whose display they use.
  for (QProcess* process : {&m_program, &m_windowManager, &m_server}) {
    process->terminate();
    process->waitForFinished();
  }
}

void RealProgram::start() {
  m_program.setProcessEnvironment(m_environment);
  m_program.setWorkingDirectory(folder());
  m_program.setProcessChannelMode(QProcess::ForwardedChannels);
  m_program.start(VOBRANT_PROGRAMS "/vobrant", {});
}

int RealProgram::waitForExit() {
  waitUntil("the end of the program", [this] { return !isRunning(); });
  // A crash gives -1, which no normal end on Unix can give, so it is never taken for an expected
  // exit code.
  return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

void RealProgram::press(const QString& keys) {
  run("xdotool", QStringList{"key"} + keys.split(u' '));
}

void RealProgram::type(const QString& text) {
  run("xdotool", {"type", text});
}

// The pointer then leaves, so that no tooltip comes to cover anything.
void RealProgram::click(QPoint place, const QString& button) {
  run("xdotool",
      {"mousemove", QString::number(place.x()), QString::number(place.y()), "click", button, "mousemove", "2", "400"});
}

QPoint RealProgram::seeButton(const QString& picture) {
  std::optional<QPoint> place;
  // The assignment keeps the place that the last poll found. As waitUntil either returns with the
  // condition met or throws, there is a value to take below.
  waitUntil(picture, [&] { return (place = findButton(screen(), picture)).has_value(); });
  return *place;
}

void RealProgram::loseButton(const QString& picture) {
  waitUntil("a screen over " + picture, [&] { return !findButton(screen(), picture); });
}

void RealProgram::seeWindow(const QString& title) {
  waitUntil("the window " + title, [&] {
    // xdotool fails while no window has the keyboard, and run() would throw on that. With "||
    // true" the wait goes on instead.
    return run("sh", {"-c", "xdotool getwindowfocus getwindowname || true"}).contains(title);
  });
}

void RealProgram::waitUntil(const QString& what, const std::function<bool()>& holds) {
  for (const QDeadlineTimer deadline(patienceMs); !holds(); QThread::msleep(20)) {
    if (deadline.hasExpired()) {
      screen().save("end_to_end_failure.png");
      throw Failure("Waited in vain for " + what + "; the screen is in end_to_end_failure.png");
    }
  }
}

QString RealProgram::run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(m_environment);
  process.start(program, arguments);
  // A program that could not be started ends here too, because waitForFinished is then false.
  if (!process.waitForFinished(patienceMs) || process.exitCode() != 0)
    throw Failure(program + " failed: " + process.readAllStandardError());
  return process.readAllStandardOutput();
}

// The server keeps its screen in an XWD file: a header of big-endian words, a colour table, then the pixels.
QImage RealProgram::screen() const {
  QFile file(m_scratch.filePath("Xvfb_screen0"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray dump = file.readAll();
  const auto word = [&dump](qsizetype place) { return qFromBigEndian<qint32>(dump.constData() + 4 * place); };
  // Word 0 is the length of the header in bytes and word 19 the number of colours, at 12 bytes
  // each. A header of 160 bytes and 256 colours put the first pixel at 160 + 3072 = 3232.
  const QByteArray pixels = dump.mid(word(0) + word(19) * 12);
  // Words 4, 5 and 12 are the width, the height and the bytes in a row. The image only borrows the
  // bytes of the local array, so it must be copied before that goes.
  return QImage(reinterpret_cast<const uchar*>(pixels.constData()), word(4), word(5), word(12), QImage::Format_RGB32)
      .copy();
}

QPoint RealProgram::locate(const QString& words) {
  const QStringList wanted = folded(words).split(u' ');
  const QString picture = m_scratch.filePath("screen.pgm");
  QPoint found;
  // Counts the readings across the polls, so that the method runs 2, 1, 0 and then 2 again.
  int attempt = 0;
  waitUntil('"' + words + '"', [&] {
    const QImage shown = screen();
    shown.scaled(shown.size() * magnification, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8)
        .save(picture);
    // No one way of telling ink from ground suits every screen, so the reader's three take turns.
    const QString method = "thresholding_method=" + QString::number(2 - attempt++ % 3);
    QStringList read;
    for (const QString& line : run("tesseract", {picture, "-", "--psm", "11", "-c", method, "tsv"}).split(u'\n')) {
      const QStringList cells = line.split(u'\t');
      // A line with fewer cells gives an empty value here, which keeps cells[11] below within
      // range.
      if (cells.value(11).trimmed().isEmpty())
        continue;
      read << folded(cells[11]);
      if (read.size() >= wanted.size() && read.last(wanted.size()) == wanted) {
        // The box is that of the last word alone, in the enlarged picture. One at 200, 100 that is
        // 80 wide and 40 high gives a point near 120, 60 on the screen.
        found = QRect(cells[6].toInt(), cells[7].toInt(), cells[8].toInt(), cells[9].toInt()).center() / magnification;
        return true;
      }
    }
    return false;
  });
  return found;
}

}  // namespace vobrant

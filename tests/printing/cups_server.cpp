/*
 * Runs a private cupsd out of a temporary folder and points this process, and the programs it
 * starts, at its socket. The constructor writes the settings, waits for the socket and only then
 * creates the queue through lpadmin, which needs a listening server. The other methods change the
 * queues the same way or read the spool folder.
 */
#include "cups_server.h"

#include "base/failure.h"

#include <QStandardPaths>
#include <QTest>

#include <cups/cups.h>

namespace vobrant {
namespace {

// PreserveJobFiles keeps the documents of finished jobs in the spool, where jobs() looks for them.
// The policy asks for no login, so lpadmin runs unattended.
constexpr char serverSettings[] = R"(Listen %1/socket
Browsing No
PreserveJobFiles Yes
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

constexpr char fileSettings[] = R"(FileDevice Yes
ServerRoot %1
StateDir %1
CacheDir %1/cache
RequestRoot %1/spool
TempDir %1/temp
AccessLog %1/access.log
ErrorLog %1/error.log
PageLog %1/page.log
Printcap %1/printcap
)";

QString systemProgram(const QString& name) {
  return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
}

}  // namespace

CupsServer::CupsServer() {
  for (const char* name : {"cache", "spool", "temp"})
    QDir(m_folder.path()).mkdir(name);
  const auto written = [this](const QString& name, const QString& settings) {
    QFile file(m_folder.filePath(name));
    file.open(QFile::WriteOnly);
    file.write(settings.arg(m_folder.path()).toLocal8Bit());
    return file.fileName();
  };
  m_daemon.start(systemProgram("cupsd"),
                 {"-f", "-c", written("cupsd.conf", serverSettings), "-s", written("cups-files.conf", fileSettings)});
  const auto listens = [this] { return QFile::exists(m_folder.filePath("socket")); };
  // The wait also ends when the daemon dies, hence the second look at the socket.
  if (!QTest::qWaitFor([&] { return listens() || m_daemon.state() == QProcess::NotRunning; }, 60'000) || !listens())
    throw Failure("cupsd did not start: " + m_daemon.readAllStandardError());
  administer({"-p", "stalla", "-v", "file:///dev/null", "-E"});
  administer({"-d", "stalla"});
  const QByteArray socket = QFile::encodeName(m_folder.filePath("socket"));
  cupsSetServer(socket.constData());
  // The environment is changed last: if a step above throws, the destructor does not run to
  // restore it.
  qputenv("CUPS_SERVER", socket);  // For the programs that this one starts.
}

CupsServer::~CupsServer() {
  qunsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
  m_daemon.terminate();
  m_daemon.waitForFinished();
}

void CupsServer::rejectJobs() const {
  administer({"-p", "stalla", "-u", "allow:nessuno"});
}

void CupsServer::dropDefault() const {
  // A server cannot be told to have no default, but it has none once its default queue is gone.
  administer({"-p", "passante", "-v", "file:///dev/null", "-E"});
  administer({"-d", "passante"});
  administer({"-x", "passante"});
}

void CupsServer::removeQueue() const {
  administer({"-x", "stalla"});
}

QStringList CupsServer::jobs() const {
  QStringList documents;
  // CUPS pads job numbers with zeros in names such as d00001-001, so sorting by name gives the
  // order of arrival.
  for (const QFileInfo& file : QDir(m_folder.filePath("spool")).entryInfoList({"d*-001"}, QDir::Files, QDir::Name))
    documents << file.filePath();
  return documents;
}

void CupsServer::administer(const QStringList& arguments) const {
  QProcess lpadmin;
  lpadmin.start(systemProgram("lpadmin"), QStringList{"-h", m_folder.filePath("socket")} + arguments);
  // A program that cannot be started also makes waitForFinished() return false.
  if (!lpadmin.waitForFinished() || lpadmin.exitCode() != 0)
    throw Failure("lpadmin failed: " + lpadmin.readAllStandardError());
}

}  // namespace vobrant

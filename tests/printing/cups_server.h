#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vobrant {

/// A print server of the test's own, with one queue, its default. This process prints on no other for as long as it
/// lives.
class CupsServer {
public:
  /// Throws a Failure when the server does not come up.
  CupsServer();
  ~CupsServer();
  Q_DISABLE_COPY_MOVE(CupsServer)

  void rejectJobs() const;
  /// Keeps the queue, but as no default.
  void dropDefault() const;
  void removeQueue() const;

  /// The document of each job, in the order in which they came.
  QStringList jobs() const;

private:
  void administer(const QStringList& arguments) const;

  QTemporaryDir m_folder;
  QProcess m_daemon;
};

}  // namespace vobrant

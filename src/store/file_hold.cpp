#include "store/file_hold.h"

#include "base/failure.h"

#include <QDir>

namespace vobrant {

std::unique_ptr<FileHold> FileHold::take(const QString& path) {
  std::unique_ptr<FileHold> hold(new FileHold(path));
  hold->m_lock.setStaleLockTime(0);  // A hold may last for hours: only its holder's death makes it stale.
  if (hold->m_lock.tryLock())
    return hold;
  if (hold->m_lock.error() == QLockFile::LockFailedError)
    return nullptr;
  throw Failure("Impossibile creare " + QDir::toNativeSeparators(path));
}

}  // namespace vobrant

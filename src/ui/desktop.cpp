/*
 * Holds the parts of Desktop that work alike for any desktop: remembering folders around
 * pickFolder(), and turning exceptions into a stop box.
 */
#include "ui/desktop.h"

#include "base/failure.h"

#include <QDir>

namespace vobrant {

std::optional<QString> Desktop::chooseFolder(FolderUse use, const QString& firstFolder) {
  const auto last = m_lastFolders.find(use);
  std::optional<QString> chosen =
      pickFolder(last != m_lastFolders.end() && QDir(last->second).exists() ? last->second : firstFolder);
  if (chosen)
    m_lastFolders[use] = *chosen;
  return chosen;
}

// An exception that is neither a Failure nor a std::exception passes through to the caller.
bool Desktop::attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Failure& failure) {
    stop(failure.message());
  } catch (const std::exception& error) {
    stop(QString("Operazione non riuscita (%1)").arg(error.what()));
  }
  return false;
}

}  // namespace vobrant

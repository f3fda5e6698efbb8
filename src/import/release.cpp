/*
 * Finds which of a breed's release files a folder holds, then reads them line by line. The
 * constructor matches the names; rows() builds on forEachRow(), and that on forEachLine(), where
 * absent and unreadable files are dealt with.
 */
#include "import/release.h"

#include "base/failure.h"

#include <QDir>

namespace vobrant {

Release::Release(const QString& folder, Breed breed) : m_breed(breed) {
  const QDir directory(folder);
  // A folder that does not exist is no failure: it yields no names, so has() is false for every
  // file.
  if (directory.exists() && !directory.isReadable())
    throw Failure("Impossibile leggere la cartella " + QDir::toNativeSeparators(folder));
  // Of two names that differ only in case, the one in capitals comes first.
  const QStringList names = directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
  for (ReleaseFile file : releaseFilesOf(breed)) {
    const QString wanted = releaseLayout(breed, file).name();
    for (const QString& name : names) {
      if (name.compare(wanted, Qt::CaseInsensitive) == 0)
        m_paths.try_emplace(file, directory.filePath(name));
    }
  }
}

void Release::forEachLine(ReleaseFile file, const std::function<void(const FixedWidthLine&)>& visit) const {
  if (!has(file))
    return;
  QFile device(m_paths.at(file));
  // The constructor lists folders too, so a folder that bears the file's name can get this far.
  if (!QFileInfo(device).isFile() || !device.open(QIODevice::ReadOnly))
    throw Failure("Impossibile leggere " + QDir::toNativeSeparators(device.fileName()));
  LineReader reader(device, releaseLayout(m_breed, file));
  while (const auto line = reader.next())
    visit(*line);
}

void Release::forEachRow(ReleaseFile file, const Layout& table, const std::function<void(const Record&)>& visit) const {
  const LineParser lines = parser(file, table);
  // One record serves all lines. A visitor that wants to keep a row must copy it, as rows() does.
  Record row(table);
  forEachLine(file, [&](const FixedWidthLine& line) {
    lines.parse(line, row);
    visit(row);
  });
}

std::vector<Record> Release::rows(ReleaseFile file, const Layout& table) const {
  std::vector<Record> found;
  forEachRow(file, table, [&](const Record& row) { found.push_back(row); });
  return found;
}

}  // namespace vobrant

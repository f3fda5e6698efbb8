#include "data/workspace.h"

#include "base/failure.h"
#include "data/delivered_texts.h"

#include <QTemporaryFile>

namespace vobrant {
namespace {

void createDeliveredState(Database& database) {
  for (const Layout& table : allLayouts()) {
    database.createTable(table);
    database.insert(deliveredRows(table));
  }
  database.insert(Record(configLayout(), {{"lingua", "IT"}, {"razza", "IN"}, {"genomica", " "}}));
  for (Breed breed : allBreeds)
    database.insert(Record(breedRecordLayout(breed)));
}

// Every write needs a journal beside the file, so the folder itself must take new files. Permission bits do not tell
// that on a network share; trying does.
QString preparedFile(const QString& path) {
  if (!QTemporaryFile(path).open()) {
    throw Failure(
        QString("Impossibile usare %1: nella cartella non si può scrivere").arg(QDir::toNativeSeparators(path)));
  }
  Database::createIfMissing(path, createDeliveredState);
  return path;
}

}  // namespace

Workspace::Workspace(const QString& folder, std::chrono::milliseconds patience)
    : m_folder(QDir(folder).absolutePath()),
      m_database(preparedFile(pathOf(databaseName)), patience),
      m_formats(Formats::of(language())) {}

}  // namespace vobrant

/*
 * Gives import tests a throwaway release folder and a throwaway workspace to import it into. A
 * test writes the release's files as fixed-width lines, `load` runs the import on that folder, and
 * the test reads the result back field by field, by raw SQL, or by comparing `contentOf` from
 * before and after.
 */
#pragma once

#include "data/workspace.h"
#include "import/release_import.h"
#include "import/release_layouts.h"
#include "store/fixed_width.h"
#include "support/expectations.h"

#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>

namespace vobrant {

/// A release folder that a test writes line by line.
class TestRelease {
public:
  explicit TestRelease(Breed breed) : m_breed(breed) {}

  Breed breed() const { return m_breed; }
  QString folder() const { return m_folder.path(); }
  QString pathOf(ReleaseFile file) const { return m_folder.filePath(releaseLayout(m_breed, file).name()); }

  // Removes the file first because `append` only adds to it, so a second call replaces the lines
  // of the first. An empty list of lines still leaves a file, of zero bytes.
  void write(ReleaseFile file, const std::vector<Assignments>& lines) const {
    QFile::remove(pathOf(file));
    QByteArray bytes;
    const Layout record = releaseLayout(m_breed, file);
    for (const Assignments& line : lines)
      bytes += fixedWidthLine(Record(record, line));
    append(file, bytes);
  }

  void append(ReleaseFile file, const QByteArray& bytes) const {
    QFile device(pathOf(file));
    // ASSERT_TRUE returns from this function alone: a failed open marks the test as failed, but
    // the caller runs on.
    ASSERT_TRUE(device.open(QIODevice::Append));
    device.write(bytes);
  }

private:
  Breed m_breed;
  QTemporaryDir m_folder;
};

/// A bull that passes the breed's test and enters its pedigree list, unless the assignments say otherwise.
inline Assignments bullOf(Breed breed, const Assignments& assignments = {}) {
  Assignments bull{{"razza", breed == Breed::bruna          ? "01"
                             : breed == Breed::pezzataRossa ? "04"
                                                            : "02"},
                   {"stato", "PP"}};
  // The caller's pairs go after the defaults, so a field named twice has to end up with its last
  // value.
  bull.insert(bull.end(), assignments.begin(), assignments.end());
  return bull;
}

/// Every row of every table, for telling whether anything has changed.
inline std::vector<std::vector<Value>> contentOf(const Database& database) {
  std::vector<std::vector<Value>> content;
  for (const Layout& table : allLayouts()) {
    // The table's name stands as a row of its own, so the same row in a different table compares
    // as a change.
    content.push_back({table.name()});
    database.forEach(table, {}, [&](const Record& row) { content.push_back(row.values()); });
  }
  return content;
}

class ImportFixture : public testing::Test {
protected:
  ImportOutcome load(const TestRelease& release) { return importRelease(database, release.breed(), release.folder()); }

  QStringList column(const Layout& table, const QString& field) const {
    QStringList texts;
    database.forEach(table, {}, [&](const Record& row) { texts << row.text(field); });
    return texts;
  }

  /// Goes behind the program's back. Gives the first column of each row.
  QStringList sql(const QString& command) const {
    // A second connection to the same file sees only what has been committed. A command without a
    // result, such as DROP INDEX, takes effect on the first step and gives an empty list.
    SQLite::Database file(workspace.pathOf(Workspace::databaseName).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement statement(file, command.toStdString());
    QStringList answers;
    while (statement.executeStep())
      answers << statement.getColumn(0).getText();
    return answers;
  }

  // The order of these members matters: the folder must exist before the workspace opens in it,
  // and is removed after the workspace has closed.
  QTemporaryDir folder;
  Workspace workspace{folder.path(), std::chrono::milliseconds(50)};
  Database& database = workspace.database();
};

}  // namespace vobrant

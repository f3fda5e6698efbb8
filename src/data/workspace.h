#pragma once

#include "base/formats.h"
#include "data/breed_record.h"
#include "data/config.h"
#include "data/dictionary.h"
#include "data/layouts.h"

#include <QDir>

namespace vobrant {

/// The working folder as one copy of the program holds it. Nothing read from it is kept, so every call sees what the
/// other copies have stored.
class Workspace {
public:
  static constexpr char databaseName[] = "vobrant.db";

  /// Creates the delivered state in a folder that has none. Throws a Failure when the folder cannot be worked in.
  explicit Workspace(const QString& folder, std::chrono::milliseconds patience = Database::usualPatience);

  QString folder() const { return m_folder.absolutePath(); }
  QString pathOf(const QString& fileName) const { return m_folder.absoluteFilePath(fileName); }
  Database& database() { return m_database; }
  const Database& database() const { return m_database; }

  Config config() const { return readConfig(m_database); }
  Language language() const { return config().lingua; }
  BreedRecord breedRecord(Breed breed) const { return {m_database, breed, language()}; }
  Dictionary generalDictionary() const { return {m_database, generalDictionaryLayout(), language(), m_onMissingKey}; }
  Dictionary dictionary(Breed breed) const { return {m_database, dictionaryLayout(breed), language(), m_onMissingKey}; }

  /// The formats in force. The main screen sets the language's at each refresh.
  const Formats& formats() const { return m_formats; }
  void setFormats(Formats formats) { m_formats = formats; }

  void watchMissingKeys(Dictionary::MissingKey listener) { m_onMissingKey = std::move(listener); }

private:
  QDir m_folder;
  Database m_database;
  Formats m_formats;
  Dictionary::MissingKey m_onMissingKey;
};

}  // namespace vobrant

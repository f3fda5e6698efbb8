#pragma once

#include "base/language.h"
#include "data/lists.h"
#include "store/database.h"

namespace vobrant {

/// What the last release said about its breed, in one language. Texts come without blanks at their ends.
class BreedRecord {
public:
  /// A breed whose table is missing reads as blank and not installed.
  BreedRecord(const Database& database, Breed breed, Language language);

  bool isInstalled() const { return m_row.flag("attivo"); }

  /// One of the four lines of the main screen, from 1.
  QString line(int number) const { return m_row.trimmed('r' + QString::number(number)); }
  QString title() const { return localised("tit_"); }
  QString period() const { return localised("per_"); }

  /// The mode counts only for the proven list; "both" joins its two names with " + ".
  QString listName(ListKind kind, GenomicMode mode = GenomicMode::proven) const;

  /// For the values that only one breed has: `att` and `data_p`.
  const Record& row() const { return m_row; }

private:
  QString localised(const QString& stem) const;

  Record m_row;
  Language m_language;
};

}  // namespace vobrant

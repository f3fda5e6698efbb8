/*
 * Reads one row of a breed's table at construction and answers later questions from that copy,
 * choosing fields by language.
 */
#include "data/breed_record.h"

#include "data/layouts.h"

namespace vobrant {
namespace {

Record rowOf(const Database& database, const Layout& table) {
  // A table without rows gives the same blank record as a missing one.
  const auto row = database.hasTable(table) ? database.first(table) : std::nullopt;
  return row.value_or(Record(table));
}

}  // namespace

BreedRecord::BreedRecord(const Database& database, Breed breed, Language language)
    : m_row(rowOf(database, breedRecordLayout(breed))), m_language(language) {}

QString BreedRecord::listName(ListKind kind, GenomicMode mode) const {
  if (kind != ListKind::proven)
    return localised(kind == ListKind::pedigree ? "pe_" : "ni_");
  if (mode == GenomicMode::both)
    return localised("pr_") + " + " + localised("ge_");
  return localised(mode == GenomicMode::genomic ? "ge_" : "pr_");
}

QString BreedRecord::localised(const QString& stem) const {
  // The stem and the language's column name form the field name; a field the layout lacks yields
  // an empty text.
  const QString field = stem + columnOf(m_language);
  return m_row.layout().has(field) ? m_row.trimmed(field) : QString();
}

}  // namespace vobrant

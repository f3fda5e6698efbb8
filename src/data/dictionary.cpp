/*
 * Loads a dictionary table's rows for one language into a sorted map, keyed by form and label
 * joined, and answers lookups from that copy without going back to the database. Both text and tip
 * go through testo_diz.
 */
#include "data/dictionary.h"

#include "base/numbers.h"

namespace vobrant {

QString numberedKey(const QString& stem, int number) {
  return stem + str_0(number, 2);
}

QString withoutAccessMark(QString text) {
  return text.remove("\\<");
}

Dictionary::Dictionary(const Database& database, const Layout& table, Language language, MissingKey onMissing)
    : m_name(table.name()), m_language(language), m_onMissing(std::move(onMissing)) {
  const QString text = columnOf(language);
  const QString tip = text + "tip";
  database.forEach(table, {.fields = {"form", "label", text, tip}}, [&](const Record& row) {
    // The first row of a key wins; a later duplicate is dropped.
    m_entries.try_emplace(row.trimmed("form") + row.text("label"), Entry{row.trimmed(text), row.trimmed(tip)});
  });
}

std::optional<Dictionary::Entry> Dictionary::testo_diz(const QString& key) const {
  // Every key begins with the empty text, so an empty key would otherwise find the first entry.
  if (key.isEmpty())
    return std::nullopt;
  // Asks for the exact key, so one that is met only as a prefix is reported too.
  if (m_onMissing && !m_entries.contains(key))
    m_onMissing(m_name, key);
  // Keys with a common prefix stand together from here on: "frpro0" finds "frpro01" if that is the
  // first of them.
  const auto found = m_entries.lower_bound(key);
  if (found == m_entries.end() || !found->first.startsWith(key))
    return std::nullopt;
  return found->second;
}

QString Dictionary::text(const QString& key, const QString& fallback) const {
  const auto entry = testo_diz(key);
  return entry ? entry->text : fallback;
}

QString Dictionary::tip(const QString& key, const QString& fallback) const {
  const auto entry = testo_diz(key);
  return entry ? entry->tip : fallback;
}

}  // namespace vobrant

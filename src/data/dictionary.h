#pragma once

#include "base/language.h"
#include "store/database.h"

#include <map>

namespace vobrant {

/// A text of a screen or report: its key, and what stands in its place when the dictionary lacks the key.
struct Caption {
  QString key;  ///< Empty for a text that is the same in every language.
  QString fallback;
};

inline Caption fixedCaption(QString text) {
  return {{}, std::move(text)};
}

/// The stem and a two-digit number: "frpro" and 6 give "frpro06".
QString numberedKey(const QString& stem, int number);

/// The text without the marker "\<", which makes the next letter an access key.
QString withoutAccessMark(QString text);

/// One dictionary in one language, as it was when a screen opened.
class Dictionary {
public:
  struct Entry {
    QString text;
    QString tip;
  };

  /// Hears of every key sought that has no row of its own.
  using MissingKey = std::function<void(const QString& dictionary, const QString& key)>;

  Dictionary(const Database& database, const Layout& table, Language language, MissingKey onMissing = {});

  Language language() const { return m_language; }

  /// The first entry, in key order, whose key begins with the one sought.
  std::optional<Entry> testo_diz(const QString& key) const;

  /// The fallback serves a missing key only: a row with an empty text gives the empty text.
  QString text(const QString& key, const QString& fallback = {}) const;
  QString text(const Caption& caption) const { return text(caption.key, caption.fallback); }
  QString tip(const QString& key, const QString& fallback = {}) const;
  QString tip(const Caption& caption) const { return tip(caption.key, caption.fallback); }

private:
  QString m_name;
  Language m_language;
  MissingKey m_onMissing;
  std::map<QString, Entry> m_entries;
};

}  // namespace vobrant

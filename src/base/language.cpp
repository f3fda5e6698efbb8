/*
 * Converts between languages and their two-letter codes.
 */
#include "base/language.h"

namespace vobrant {

QString codeOf(Language language) {
  return columnOf(language).toUpper();
}

QString columnOf(Language language) {
  // Indexed by the enumerator, so the order must match that of Language.
  constexpr std::array columns{"it", "en", "de", "fr", "sp"};
  return columns[static_cast<size_t>(language)];
}

Language languageOf(const QString& code) {
  for (Language language : allLanguages) {
    // Case counts: "en" matches no code and reads as Italian.
    if (codeOf(language) == code)
      return language;
  }
  return Language::it;
}

}  // namespace vobrant

#pragma once

#include <QString>

#include <array>

namespace vobrant {

enum class Language { it, en, de, fr, sp };

inline constexpr std::array allLanguages{Language::it, Language::en, Language::de, Language::fr, Language::sp};

/// "IT", as the configuration holds it.
QString codeOf(Language language);

/// "it": the language's text column, and the part that it gives to names such as `tit_it` and `it_et`.
QString columnOf(Language language);

/// An unknown code reads as Italian.
Language languageOf(const QString& code);

}  // namespace vobrant

#pragma once

#include <QChar>

namespace vobrant {

/// Character 130 of Windows-1252. Alone in a field it stands for an empty text that sorts after every letter and digit.
/// It is stored and compared like any other, and shown as nothing.
inline constexpr QChar blankSortingLast = u'\u201a';

}  // namespace vobrant

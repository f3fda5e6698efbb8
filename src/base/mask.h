#pragma once

#include "base/formats.h"

#include <QString>

namespace vobrant {

/// A display template such as "99,999" or "999.99". "9" and "#" are digits, "," asks for thousands separators and "."
/// starts the decimals; "X" is any character of a text and "!" one in capitals. A number that is too wide for its
/// mask is written whole. The empty mask leaves a value as its field holds it.
class Mask {
public:
  Mask() = default;
  explicit Mask(QString picture) : m_picture(std::move(picture)) {}

  /// The same mask, writing nothing for the number 0.
  Mask blankAtZero() const;

  bool isEmpty() const { return m_picture.isEmpty(); }
  int width() const { return static_cast<int>(m_picture.size()); }
  int decimals() const;

  /// Without leading blanks. `ownDecimals` serves the empty mask.
  QString format(double value, const Formats& formats, int ownDecimals = 0) const;

  /// A mask of "X" and "!" shows that many characters; any other leaves the text as it is.
  QString format(const QString& text) const;

private:
  QString m_picture;
  bool m_blankAtZero = false;
};

}  // namespace vobrant

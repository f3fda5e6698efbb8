/*
 * Applies display templates to numbers and texts. For a number the picture settles only grouping
 * and decimals, never its length.
 */
#include "base/mask.h"

#include "base/numbers.h"

namespace vobrant {

Mask Mask::blankAtZero() const {
  Mask mask = *this;
  mask.m_blankAtZero = true;
  return mask;
}

int Mask::decimals() const {
  const qsizetype point = m_picture.indexOf(u'.');
  // In "999.99" the point is at 3 of 6 characters, which leaves 2 decimals.
  return point < 0 ? 0 : static_cast<int>(m_picture.size() - point - 1);
}

QString Mask::format(double value, const Formats& formats, int ownDecimals) const {
  if (m_blankAtZero && value == 0)
    return {};
  const int places = isEmpty() ? ownDecimals : decimals();
  return m_picture.contains(u',') ? formats.grouped(value, places) : plainNumber(value, places);
}

QString Mask::format(const QString& text) const {
  if (!m_picture.contains(u'X') && !m_picture.contains(u'!'))
    return text;
  // Cutting to the mask's width first keeps `m_picture[place]` within range: "!XX" shows "rossi"
  // as "Ros".
  QString shown = text.left(width());
  for (qsizetype place = 0; place < shown.size(); ++place) {
    if (m_picture[place] == u'!')
      shown[place] = shown[place].toUpper();
  }
  return shown;
}

}  // namespace vobrant

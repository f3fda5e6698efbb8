/*
 * Fits text to a fixed width and strips trailing blanks, though not tabs.
 */
#include "base/fixed_text.h"

namespace vobrant {

QString fitted(const QString& text, int width) {
  return text.leftJustified(width, u' ', true);
}

QString withoutTrailingBlanks(QString text) {
  while (text.endsWith(u' '))
    text.chop(1);
  return text;
}

}  // namespace vobrant

#pragma once

#include <QFont>

namespace vobrant {

/// The type of charts and reports. It measures the same on every device and at every scale.
inline QFont paperFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font({"Inter", "sans-serif"});
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Shaping swaps "-" and brackets beside digits for glyphs that a PDF reader cannot turn back into text.
  font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
  return font;
}

}  // namespace vobrant

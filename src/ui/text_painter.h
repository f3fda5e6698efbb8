#pragma once

#include <QPainter>

namespace vobrant {

/// Paints the texts of a widget that draws its own. A text that has no room is cut, and the widget keeps a note of each
/// one cut at its last painting, which the checks of every screen read as they read a label that is too small.
class TextPainter : public QPainter {
public:
  explicit TextPainter(QWidget* widget);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  /// On one line that ends in "…" where it is too long; with Qt::TextWordWrap, on as many lines as `room` holds.
  void drawFitted(const QRect& room, int flags, const QString& text);

private:
  QWidget* m_widget;
  QStringList m_cut;
};

/// The texts that the widget had to cut when it was last painted, and since it was last told to forget them.
QStringList cutTexts(const QWidget& widget);
void forgetCutTexts(QWidget& widget);

}  // namespace vobrant

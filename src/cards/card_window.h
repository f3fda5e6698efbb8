#pragma once

#include "cards/figure.h"
#include "ui/chart.h"

namespace vobrant::cards {

/// A window that a card opens: a picture or a chart. It holds copies, so it keeps its bull and can outlive the card.
struct CardWindow {
  enum class Manner {
    beside,    ///< Floats over the card, which stays usable.
    inFront,   ///< The card waits.
    covering,  ///< The card waits under a window that fills the screen.
  };

  QString name;
  QString caption;
  QString title;
  /// A figure beside the title.
  QString figureLabel;
  QString figure;
  /// Pictures, by their names, or charts; side by side.
  std::vector<std::variant<QString, Chart>> contents;
  Manner manner = Manner::beside;
  /// Once the window has closed, the card shows its first page, and no pop-up.
  bool rewindsCard = false;
};

using Opens = FromBull<CardWindow>;

/// The caption of a chart window: the bull's code at its full width, and one of his names.
inline QString codeAndName(const Bull& bull, const QString& nameField) {
  return bull.text("m_sogg").leftJustified(14) + ' ' + bull.record.trimmed(nameField);
}

/// The same picture for every bull, beside the card.
inline Opens pictureWindow(QString name, QString picture) {
  return [=](const Bull&) { return CardWindow{.name = name, .contents = {picture}}; };
}

}  // namespace vobrant::cards

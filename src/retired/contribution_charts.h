#pragma once

#include "cards/card_window.h"
#include "cards/frisona/contributions.h"

// The earlier forms of the contribution chart. Both fill the screen and write whole numbers, which suits the
// production traits.
namespace vobrant::cards {

/// The bull first, and the daughters apart from their dams.
CardWindow grafico(const frisona::InheritedTrait& trait, const Bull& bull, const QString& title);

/// The parents in one chart, the daughters and their dams in another.
CardWindow grafico2(const frisona::InheritedTrait& trait, const Bull& bull, const QString& title);

}  // namespace vobrant::cards

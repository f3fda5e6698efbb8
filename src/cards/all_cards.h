#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The card of every list.
std::vector<Card> allCards();

Card cardOf(List list);

}  // namespace vobrant::cards

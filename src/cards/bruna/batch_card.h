#pragma once

#include "cards/card.h"

namespace vobrant::cards::bruna {

/// The list's card as a card-printing list prepares its report, for `cardReport` and `cardValues`. It differs from the
/// card on screen in some labels and in the origin of the milkability data.
Card batchCard(List list);

}  // namespace vobrant::cards::bruna

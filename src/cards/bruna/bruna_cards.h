#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The proven bulls.
Card brpr_dati();
/// The pedigree bulls.
Card brpe_dati();
/// The bulls whose proof is not reliable enough.
Card brni_dati();

}  // namespace vobrant::cards

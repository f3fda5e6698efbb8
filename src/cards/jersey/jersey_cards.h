#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The proven and genomic bulls.
Card jepr_dati();
/// The pedigree bulls.
Card jepe_dati();

}  // namespace vobrant::cards

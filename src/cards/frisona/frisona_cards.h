#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The proven and genomic bulls.
Card frpr_dati();
/// The pedigree bulls.
Card frpe_dati();
/// The bulls not enabled in Italy.
Card frni_dati();

}  // namespace vobrant::cards

#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The proven and the genomic bulls.
Card prpr_dati();
/// The young bulls, with their performance test.
Card prpe_dati();

}  // namespace vobrant::cards

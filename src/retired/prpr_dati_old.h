#pragma once

#include "cards/card.h"

namespace vobrant::cards {

/// The earlier Pezzata Rossa proven card. Its profile had 25 traits, and got two more at its end.
Card prpr_dati_old();

}  // namespace vobrant::cards

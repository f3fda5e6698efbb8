#pragma once

#include "cards/profile.h"

namespace vobrant::cards::bruna {

/// For an index on base 100: green from 12 points off the base, red and with its pole from 24, bold above the base.
TraitLook traitLook(double index);

/// The twenty type traits.
Profile typeProfile();

}  // namespace vobrant::cards::bruna

#pragma once

#include "cards/profile.h"

namespace vobrant::cards::pezzata_rossa {

/// A name turns green from 112 up and red from 88 down, and then its pole shows. An index of 0 is missing.
TraitLook traitLook(double index);

/// The profile of these traits, with the best range beside those whose optimum lies in the middle.
Profile typeProfile(const std::vector<const char*>& fields);

/// The 27 traits of the proven card.
Profile typeProfile();

}  // namespace vobrant::cards::pezzata_rossa

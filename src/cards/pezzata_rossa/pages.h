#pragma once

#include "cards/card.h"

namespace vobrant::cards::pezzata_rossa {

/// Both cards take their texts from the proven card's keys.
inline constexpr KeyFamily label{"prpr_dati"};

/// The mask of the counts of herds and daughters.
inline const Mask count = unlessZero("99,999");

Page provenProductionPage();
Page youngProductionPage();
/// The type proof and the picture beside the profile given.
Page morphologyPage(Block profile);
Page performanceTestPage();
Page pedigreePage(ListKind kind);
Page comparisonPage();

}  // namespace vobrant::cards::pezzata_rossa

#pragma once

#include "cards/card.h"

namespace vobrant::cards::frisona {

/// All three cards take their texts from the proven card's keys.
inline constexpr KeyFamily label{"frpr_dati"};

Page productionPage(ListKind kind);
Page morphologyPage(ListKind kind);
Page pedigreePage(ListKind kind);
Page managementPage(ListKind kind);
Page contributionsPage();
Page testDayPage();

}  // namespace vobrant::cards::frisona

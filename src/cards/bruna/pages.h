#pragma once

#include "cards/card.h"

namespace vobrant::cards::bruna {

/// All three cards take their texts from the proven card's keys.
inline constexpr KeyFamily label{"brpr_dati"};

/// The mask of most counts of herds and daughters.
inline const Mask count = unlessZero("999,999");

/// The mask of the counts that only the proven card writes with thousands separators.
inline Mask countOn(ListKind kind) {
  return kind == ListKind::proven ? count : unlessZero();
}

Page productionPage(ListKind kind);
Page morphologyPage();
Page pedigreePage(ListKind kind);
Page itePage();
Page otherTraitsPage(ListKind kind);

}  // namespace vobrant::cards::bruna

#pragma once

#include "cards/ancestor_popups.h"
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

// The parts of those pages that another breed's cards are built from.

/// Reliability, date, country, herds and daughters.
Facts proofFacts();
Group inseminations();
/// The production table and its confidence intervals between two rows.
Page productionPage(Row over, Row under);

/// The twenty traits that every type proof has.
std::vector<Trait> linearTraits();
Page morphologyPage(ListKind kind, Profile profile, Block underProofs);

PopupStyle popupStyle(Label index);
/// A found dam's indices, lactation and scores, three to a row under the labels of her pop-up. A 0 is written, and
/// like the dam lines the figures carry no thousands separator, as `kg_latte` in her pop-up.
std::vector<Facts> damSummary(const PopupStyle& style, const Mask& index);
/// Gives the tree its labels, the inbreeding and its picture.
Page pedigreePage(Pedigree tree);

}  // namespace vobrant::cards::frisona

#pragma once

#include "cards/frisona/pages.h"

namespace vobrant::cards::jersey {

/// The Jersey dictionary holds most texts under the Frisona card's keys, and under its own the wording of codes and
/// the captions that the Jersey cards need otherwise.
using frisona::label;
inline constexpr KeyFamily ownLabel{"jepr_dati"};

Page productionPage();
Page morphologyPage();
Page pedigreePage(ListKind kind);

/// These two are in the user's language on the pedigree card, and always in Italian on the proven one.
Page managementPage(ListKind kind);
Page contributionsPage(ListKind kind);

}  // namespace vobrant::cards::jersey

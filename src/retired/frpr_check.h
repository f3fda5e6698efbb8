#pragma once

#include "printing/card_lists/check_profile.h"

namespace vobrant {

/// The card-printing list of the Bruna proven bulls, and to be opened on their view, but for its grid: that has a row
/// for each Frisona proven bull, and sixteen columns that show nothing.
CheckProfile frpr_check();

}  // namespace vobrant

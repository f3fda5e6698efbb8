#pragma once

#include "cards/bull.h"

// What the test-day model says of a proven bull. Lactations count from 1 to 3. A figure whose divisor is zero does not
// exist; a proof that is not Italian has 0 test days.
namespace vobrant::cards::frisona {

/// The daughters with a lactation longer than 180 days; 0 when they are fewer than 30.
double figlie_120(const Bull& bull);

std::optional<double> testDaysPerDaughter(const Bull& bull, int lactation);

/// In whole per cent. The third lactation takes what the other two leave of 100.
std::optional<double> shareOfTestDays(const Bull& bull, int lactation);

}  // namespace vobrant::cards::frisona

#pragma once

#include "sample/breed_sample.h"

// What the samples of the pure dairy breeds have in common: Frisona, Jersey and Bruna.
namespace vobrant::sample {

std::vector<Ranking> dairyRankings();

/// The start of the progeny test.
void setTestStart(Entry& entry);
/// Semen stock, inseminations and kappa-casein.
void setUse(Entry& entry);
/// The daughters of each lactation, and the test days that a daughter has in it.
std::array<double, 3> setDaughtersByLactation(Entry& entry);

}  // namespace vobrant::sample

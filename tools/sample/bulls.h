#pragma once

#include "sample/breed_sample.h"

#include <functional>

namespace vobrant::sample {

/// Hands over the line of each bull, in the layout of the breed's bull file. Only the ranked values of all bulls are
/// held at once.
void inventBulls(const BreedSample& sample, const Population& population, const Layout& layout,
                 const std::function<void(const Record&)>& take);

}  // namespace vobrant::sample

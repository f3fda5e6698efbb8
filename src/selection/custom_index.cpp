/*
 * Supplies the standard weights of an index and tells whether given weights still equal them.
 */
#include "selection/custom_index.h"

#include "base/numbers.h"

#include <algorithm>

namespace vobrant {

WeightValues CustomIndex::standardWeights() const {
  WeightValues values;
  for (const Weight& weight : weights)
    values[weight.name] = weight.standard;
  return values;
}

bool CustomIndex::areStandard(const WeightValues& values) const {
  return std::ranges::all_of(weights, [&](const Weight& weight) {
    // With one decimal, 1.04 still counts as 1. Each weight needs an entry, or at() throws.
    return roundTo(values.at(weight.name) - weight.standard, weight.decimals) == 0;
  });
}

}  // namespace vobrant

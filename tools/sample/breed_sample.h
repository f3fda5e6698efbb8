#pragma once

#include "sample/entry.h"

#include <cmath>

namespace vobrant::sample {

/// A figure for each of the three yields, in kg.
struct Yields {
  double milk;
  double fat;
  double protein;
};

/// A position field, and the field by which it ranks: highest value or latest date first, but codes in their order.
struct Ranking {
  const char* position;
  const char* field;
};

struct FilterCondition {
  const char* campo;
  const char* operatore;
  const char* valore;
};

struct DeliveredFilter {
  const char* title;
  std::vector<FilterCondition> conditions;
};

struct DeliveredPrint {
  const char* title;
  QStringList fields;
};

/// What sets one breed's sample apart.
struct BreedSample {
  const char* razza;
  QStringList titles;          ///< In the order of allLanguages.
  QStringList thirdListNames;  ///< Likewise, where the breed has that list.
  States states;

  Yields lactation;  ///< Of an average cow.
  Yields deviation;  ///< Of the breeding values.
  bool isOnBase100;  ///< Whether type indices are, rather than in standard deviations.

  /// Sets the indices, and at least every field that a ranking reads. The yields are already there.
  void (*setIndices)(Entry& entry);
  std::vector<Ranking> rankings;
  /// Sets all the rest that the breed has of its own, once positions and rank are known.
  void (*setDetails)(Entry& entry);

  std::vector<DeliveredFilter> filters;
  std::vector<DeliveredPrint> prints;

  /// The three go closely together, so that the percentages stay believable also beyond the ends of the scale.
  Yields breedingValues(const Animal& animal) const {
    const double level = animal.merit("yield", "production", 0.9);
    const double freedom = std::abs(level) > 3 ? 0.1 : 1;
    const auto merit = [&](const char* trait, double spread) {
      return level + freedom * spread * animal.luck().normal(trait);
    };
    return {deviation.milk * merit("milk", 0.42), deviation.fat * merit("fat", 0.55),
            deviation.protein * merit("protein", 0.15)};
  }
};

BreedSample frisonaSample();
BreedSample jerseySample();
BreedSample brunaSample();
BreedSample pezzataRossaSample();

}  // namespace vobrant::sample

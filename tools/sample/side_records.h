#pragma once

#include "sample/breed_sample.h"

// The lines of the files of a release other than the bull files. Each function is given the layout of its file.
namespace vobrant::sample {

using Records = std::vector<Record>;

Records dams(const Layout& layout, const BreedSample& sample, const Population& population);
Records deviations(const Layout& layout, const BreedSample& sample);
Records centres(const Layout& layout);
Record breedRecord(const Layout& layout, const BreedSample& sample);

/// The heads and the rows of the delivered filters, or of the delivered print layouts.
struct SavedSetRecords {
  Records heads;
  Records rows;
};

SavedSetRecords filters(Breed breed, const BreedSample& sample);
SavedSetRecords prints(Breed breed, const BreedSample& sample);

}  // namespace vobrant::sample

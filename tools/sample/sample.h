#pragma once

#include "data/workspace.h"

// Releases of invented but plausible bulls, for the demo folder, the gallery, the tests and the bench. The same
// arguments always give the same bytes. From the usual size on, a release has every state code, subset, trend code
// and missing mark, and values beyond the ends of each scale.
namespace vobrant {

inline constexpr int usualSampleSize = 300;

/// Writes one breed's whole release into `folder`, which it makes. The proven list gets `provenBulls`, genomic ones
/// included; the pedigree list a third and the third list a sixth of that, up to 2,000 and 1,000.
void writeSample(Breed breed, const QString& folder, int provenBulls = usualSampleSize);

/// Writes the four releases into `folder`/fr, je, br and pr.
void writeSamples(const QString& folder, int provenBulls = usualSampleSize);

/// Imports one breed's sample, as the user would import a release.
void loadSample(Workspace& workspace, Breed breed, int provenBulls = usualSampleSize);

/// Imports all four, and leaves the Frisona proven list current.
void loadSamples(Workspace& workspace, int provenBulls = usualSampleSize);

}  // namespace vobrant

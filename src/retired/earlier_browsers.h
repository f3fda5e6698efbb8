#pragma once

#include "lists/browser_profile.h"

// Earlier browsers that a description alone tells from the live ones.
namespace vobrant {

/// The Frisona proven browser before the IES and ICS-PR, with genomic subsets that ask for `data_ucg`.
BrowserProfile frpr_o(GenomicMode mode);

/// The Pezzata Rossa proven browser before the genomic bulls, with two icons for the change of the IDA.
BrowserProfile prpr_o();

/// The earlier face for a change of the IDA: "i2" above 170, "i3" below -170, and the empty text between.
QString im2(double change);

}  // namespace vobrant

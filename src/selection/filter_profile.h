#pragma once

#include "data/lists.h"

namespace vobrant {

/// How the filter dialog of one breed behaves.
struct FilterProfile {
  QString name;
  QString caption;
  Breed dictionary = Breed::frisona;
  bool isMaximised = false;

  bool marksHeadings = true;
  bool picksOnSingleClick = false;
  bool namesConditionsInItalian = false;
  bool offersCentres = true;

  /// A condition on `ff_oc` needs a fertility index, and "R" on `toro_r` means that code alone.
  bool hasFrisonaFieldRules = false;
  /// The value "§" stands for the missing-value mark, and a button writes it.
  bool offersMissingValue = false;

  QString untitledMessage = "Manca Titolo";
  bool deletesDelivered = false;
  bool deletionEmptiesConditions = false;
};

FilterProfile filterProfile(Breed breed);

}  // namespace vobrant

#pragma once

#include "import/import_profile.h"
#include "import/release.h"
#include "store/database.h"

namespace vobrant {

/// Looks only at the head of each line and checks nothing else, so that it answers for any breed's bull file.
bool passes(const Release& release, const BreedTest& test);

/// Replaces the bulls of all the breed's lists.
void refillLists(Database& database, const Release& release);

}  // namespace vobrant

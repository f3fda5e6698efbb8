#pragma once

#include "data/lists.h"
#include "store/database.h"

namespace vobrant {

/// The two ends besides `loaded` change nothing, and the user is told nothing about them.
enum class ImportOutcome { loaded, noBullFile, anotherBreed };

/// Loads the release in `folder` and makes the breed's proven list the current one, all in one transaction. A release
/// that is refused throws a Failure, and the tables stay as they were.
ImportOutcome importRelease(Database& database, Breed breed, const QString& folder);

}  // namespace vobrant

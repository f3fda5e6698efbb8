#pragma once

#include "data/layouts.h"
#include "store/database.h"

namespace vobrant {

/// Replaces the delivered saved filters, or print layouts, with those of a release and leaves the user's as they are.
///
/// A delivered set whose number is taken gets a free one. Rows whose head the release lacks are left out, because they
/// would attach to whichever set takes that number.
void mergeSavedSets(Database& database, const SavedSetTables& tables, std::vector<Record> heads,
                    const std::vector<Record>& rows);

}  // namespace vobrant

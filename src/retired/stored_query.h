#pragma once

#include "store/database.h"

namespace vobrant {

/// The search as it was kept in a query: over the Frisona proven list alone, and without the main index. Its result is
/// named like the work table `cercatoro`, which it leaves untouched.
std::vector<Record> storedQuery(const Database& database, const QString& text);

}  // namespace vobrant

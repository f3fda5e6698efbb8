#pragma once

#include "store/database.h"

namespace vobrant {

/// Drops every index of the tables of the installed breeds and builds their tags anew. It changes no row.
void rebuildIndexes(Database& database);

}  // namespace vobrant

#pragma once

#include "data/lists.h"
#include "store/database.h"

// What the programs numera and modifica do. The application itself calls none of it.
namespace vobrant {

/// Writes 1, 2, 3 ... into `n_ilq` of the bulls of a view, in its order.
void renumber(Database& database, List list, std::span<const RowId> view);

/// Renumbers the whole current list in its main order, and says what it did.
QString numera(Database& database);

/// Gives the Bruna tables of an older working folder the fields and widths that they lack, and says what it did.
QString modifica(Database& database);

}  // namespace vobrant

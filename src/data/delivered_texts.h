#pragma once

#include "store/record.h"

namespace vobrant {

/// The rows that the program itself brings for a dictionary, a field catalogue or the sort catalogue, from
/// assets/texts; none for any other table. A text that does not fit its field is a Failure, never cut.
std::vector<Record> deliveredRows(const Layout& table);

}  // namespace vobrant

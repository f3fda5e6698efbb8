#pragma once

#include "data/workspace.h"

namespace vobrant {

/// The main screen's line for a list: its name, " n. " and its number of bulls. The count follows rules of its own, and
/// need not equal a browser's.
QString listSummary(const Workspace& workspace, List list, GenomicMode mode);

}  // namespace vobrant

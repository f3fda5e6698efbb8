#pragma once

#include "ui/shell.h"

namespace vobrant {

/// Hears of each breed whose tables have been loaded or indexed anew.
using OnRenewed = std::function<void(Breed)>;

/// Opens the screen `servizi`, which runs one import or the rebuild of the indexes and then closes. When it is open
/// already, it only comes to the front.
void openImportScreen(Shell& shell, OnRenewed onRenewed);

}  // namespace vobrant

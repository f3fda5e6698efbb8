#pragma once

#include "ui/shell.h"

namespace vobrant {

/// Opens the screen `servizi`, which runs one import or the rebuild of the indexes and then closes. When it is open
/// already, it only comes to the front.
void openImportScreen(Shell& shell);

}  // namespace vobrant

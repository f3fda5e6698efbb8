#pragma once

#include "ui/shell.h"

namespace vobrant {

/// Opens the screen `legenda`, which explains the trend pictures of the Bruna proven bulls.
void openLegenda(Shell& shell);

}  // namespace vobrant

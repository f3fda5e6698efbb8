#pragma once

#include "ui/shell.h"

namespace vobrant {

/// "italia.gif" for Italian, and so on.
QString flagOf(Language language);

/// The screens `lingua` and `razza`. Each stores a choice the moment it is picked; there is no cancel.
void openLanguageChooser(Shell& shell);
void openListChooser(Shell& shell);

}  // namespace vobrant

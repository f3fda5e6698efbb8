#pragma once

#include "lists/list_opener.h"
#include "ui/screen.h"

namespace vobrant {

/// The first, small Frisona browser. It takes a view of the proven list as it stands, and can only sort it.
std::unique_ptr<Screen> frpr_f(Shell& shell, ListOpener& opener, VistaLista& view);

}  // namespace vobrant

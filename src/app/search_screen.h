#pragma once

#include "app/search.h"
#include "lists/list_opener.h"
#include "ui/shell.h"

namespace vobrant {

/// Asks for a text and, unless it is blank, lists the bulls that match it.
void openSearchScreen(Shell& shell, ListOpener& opener, const SearchProfile& profile);

}  // namespace vobrant

#pragma once

#include "lists/browser.h"

namespace vobrant {

/// The oldest Bruna proven browser: the trend as a sign, and two buttons that only ever narrow the view.
std::unique_ptr<Screen> brpr_old(Shell& shell, ListOpener& opener, ListMemory& memory);

/// A later one: trend pictures, and two toggles that go by their captions and know nothing of each other.
std::unique_ptr<Screen> brpr_i(Shell& shell, ListOpener& opener, ListMemory& memory);

/// A trial of the trend column, over the whole Bruna proven list.
std::unique_ptr<Screen> prova_grafico(Shell& shell);

}  // namespace vobrant

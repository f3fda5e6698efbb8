#pragma once

#include "lists/ticks.h"
#include "ui/shell.h"

namespace vobrant {

/// Ticks or unticks every bull of the view, and makes the first one current.
void tickAll(VistaLista& view, Ticks& ticks, bool isTicked);

/// Sends the card report of each ticked bull of a Bruna view to the default printer, one job each in the view's order,
/// and makes the first bull current. The first job that fails ends it, with a Failure that names the bull; the first
/// bull is made current then too. Without a default printer nothing is printed. When another copy has imported since
/// the view last looked, it only takes up the new release, with the ticks carried into it, and fails.
void printTicked(Shell& shell, VistaLista& view, Ticks& ticks);

}  // namespace vobrant

#pragma once

#include "lists/vista_lista.h"
#include "ui/shell.h"

#include <QSet>

namespace vobrant {

/// The codes of the ticked bulls.
using Ticks = QSet<QString>;

/// Ticks or unticks every bull of the view, and makes the first one current.
void tickAll(VistaLista& view, Ticks& ticks, bool isTicked);

/// Sends the card report of each ticked bull of a Bruna view to the default printer, one job each in the view's order,
/// and makes the first bull current. The first job that fails ends it, with a Failure that names the bull; the first
/// bull is made current then too. Without a default printer nothing is printed.
void printTicked(Shell& shell, VistaLista& view, const Ticks& ticks);

}  // namespace vobrant

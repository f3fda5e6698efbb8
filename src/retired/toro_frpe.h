#pragma once

#include "lists/vista_lista.h"
#include "ui/screen.h"

namespace vobrant::cards {

/// The earlier pedigree window of the Frisona pedigree list, on the current bull of the view.
std::unique_ptr<Screen> toro_frpe(Shell& shell, VistaLista& view);

}  // namespace vobrant::cards

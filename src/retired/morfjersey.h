#pragma once

#include "cards/view/window_screen.h"

namespace vobrant::cards {

/// The picture window of the Jersey cards' morphology page.
inline std::unique_ptr<Screen> morfjersey(Shell& shell) {
  return std::make_unique<WindowScreen>(shell, CardWindow{.name = "morfjersey", .contents = {QString("jersey.jpg")}});
}

}  // namespace vobrant::cards

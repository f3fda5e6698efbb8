#pragma once

#include "cards/card_window.h"
#include "ui/screen.h"

namespace vobrant::cards {

/// A picture or chart window. Only its door, `og5`, closes it.
class WindowScreen : public Screen {
  Q_OBJECT

public:
  WindowScreen(Shell& shell, const CardWindow& window);
};

}  // namespace vobrant::cards

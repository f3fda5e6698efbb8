#pragma once

#include "data/workspace.h"
#include "ui/desktop.h"
#include "ui/pictures.h"

namespace vobrant {

class ScreenStack;

/// What every screen is handed: the things that live for the whole run of one copy of the program.
struct Shell {
  Workspace& workspace;
  Desktop& desktop;
  const Pictures& pictures;
  ScreenStack& screens;
};

}  // namespace vobrant

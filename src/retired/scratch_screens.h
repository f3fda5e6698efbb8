#pragma once

#include "ui/screen.h"

// Try-outs that serve no function of the program and touch no table.
namespace vobrant {

/// The codes 100 to 150, one to a line, each followed by a blank and its character.
std::unique_ptr<Screen> program1(Shell& shell);
/// An empty page.
std::unique_ptr<Screen> form1(Shell& shell);
/// A window with one button, which does nothing.
std::unique_ptr<Screen> form2(Shell& shell);

}  // namespace vobrant

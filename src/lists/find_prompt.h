#pragma once

#include "ui/shell.h"

namespace vobrant {

/// Receives the text as typed, in capitals. An empty or blank one means that nothing is sought.
using OnTyped = std::function<void(const QString&)>;

/// Only chooses the caption of the prompt.
enum class NamePrompt { shortName = 1, longName = 2, untitled = 3 };

/// Asks for a name or a part of one.
void trova(Shell& shell, NamePrompt mode, OnTyped onTyped);

/// Asks for a bull code or a part of one.
void trovam(Shell& shell, OnTyped onTyped);

}  // namespace vobrant

#pragma once

#include "gallery/gallery.h"

namespace vobrant {

/// Each starts on the main screen and takes the pictures of one area of the program.
void showEmptyArchive(Gallery& gallery);

void showFrame(Gallery& gallery);

void showSelection(Gallery& gallery);
void showPrinting(Gallery& gallery);

}  // namespace vobrant

#pragma once

#include "gallery/gallery.h"

namespace vobrant {

namespace cards {
struct Card;
}

/// Each starts on the main screen and takes the pictures of one area of the program.
void showEmptyArchive(Gallery& gallery);

void showFrame(Gallery& gallery);
void showScraps(Gallery& gallery);

void showCards(Gallery& gallery);
/// From the browser on top, which shows the card's list in the stored mode and whose card button opens `card`: the
/// card of the bull who fills most of it, in the view of the browser, with every enabled page, what it opens, and its
/// report. The pop-ups are thus those that a user sees.
void showCard(Gallery& gallery, const cards::Card& card);

void showLists(Gallery& gallery);
void showSelection(Gallery& gallery);
void showPrinting(Gallery& gallery);

void showRetired(Gallery& gallery);

}  // namespace vobrant

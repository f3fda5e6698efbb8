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
/// Every enabled page of one card, what it opens, and its report.
void showCard(Gallery& gallery, const cards::Card& card);

void showLists(Gallery& gallery);
void showSelection(Gallery& gallery);
void showPrinting(Gallery& gallery);

void showRetired(Gallery& gallery);

}  // namespace vobrant

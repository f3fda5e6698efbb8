#pragma once

#include "cards/card.h"
#include "cards/view/binder.h"

class QLayout;
class QWidget;

namespace vobrant::cards {

/// The panel over the pages, with the card's `buttons` at its right end.
QWidget* makeHeader(const Header& header, QLayout* buttons, Binder& binder);

}  // namespace vobrant::cards

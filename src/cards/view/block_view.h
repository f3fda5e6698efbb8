/*
 * Declares the one entry point that makes a block's widget.
 */
#pragma once

#include "cards/card.h"
#include "cards/view/binder.h"

namespace vobrant::cards {

QWidget* makeBlock(const Block& block, Binder& binder);

}  // namespace vobrant::cards

#pragma once

#include "lists/list_context.h"
#include "lists/vista_lista.h"
#include "ui/screen_stack.h"

namespace vobrant {

class RecordGrid;

/// Whether a card may move through the view. One that may not shows the list's title as its caption.
enum class Navigation { shown, hidden };

/// Opens the screens that work on a list view, for screens that must not know them. The view's list decides which
/// sibling opens, and the view must outlive it. When a screen cannot open, the call throws and `then` never runs.
class ListOpener {
public:
  virtual ~ListOpener() = default;

  /// The list context that all these screens share.
  virtual ListContext& context() = 0;

  virtual void openCard(VistaLista& view, Navigation navigation, Then then) = 0;
  /// The card of the view's current bull, opened from a grid that shows that bull as its current row (a double click,
  /// Enter or a button under the grid). Once the card has closed and `then` has run, the grid's current row stands
  /// wholly in sight, also when the user had pressed it half shown.
  void openCardFrom(RecordGrid& grid, VistaLista& view, Navigation navigation, Then then);
  virtual void openFilter(VistaLista& view, Then then) = 0;
  virtual void openCustomIndex(VistaLista& view, Then then) = 0;
  virtual void openPrint(VistaLista& view, Then then) = 0;
  virtual void openCardPrinting(VistaLista& view, Then then) = 0;
};

}  // namespace vobrant

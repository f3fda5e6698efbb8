#pragma once

#include "lists/vista_lista.h"

#include <QSet>

namespace vobrant {

/// The bulls ticked in a view. A release may give one code to two bulls, so a tick holds its bull's row, as a mark
/// does: after another import it passes to the first bull of its code in the view, and goes when the view has none.
class Ticks {
public:
  /// The view must outlive the ticks.
  explicit Ticks(VistaLista& view) : m_view(view) {}

  /// For a bull of the release that the view shows.
  bool contains(const Record& bull) const { return m_marks.contains(m_view.markOf(bull)); }
  void toggle(const Record& bull);
  /// Ticks or unticks every bull of the view, and no other.
  void setAll(bool isTicked);
  /// Brings the ticks into the release that the view shows. Within the view's `read` they then hold for what it reads.
  void carry();

private:
  VistaLista& m_view;
  QSet<VistaLista::Mark> m_marks;
};

}  // namespace vobrant

#include "lists/ticks.h"

namespace vobrant {

void Ticks::toggle(const Record& bull) {
  const VistaLista::Mark tick = m_view.markOf(bull);
  if (!m_marks.remove(tick))
    m_marks.insert(tick);
}

void Ticks::setAll(bool isTicked) {
  m_view.read([&] {
    carry();
    m_view.forEach({"m_sogg"}, {}, [&](const Record& bull) {
      if (isTicked)
        m_marks.insert(m_view.markOf(bull));
      else
        m_marks.remove(m_view.markOf(bull));
    });
  });
}

// A tick belongs to a bull of the view, so after another import it passes to the first bull of its code among those in
// view: one that the view no longer shows could be neither seen nor printed. One scan finds them for every tick.
void Ticks::carry() {
  m_view.read([&] {
    QSet<VistaLista::Mark> carried;
    QSet<QString> codes;
    for (const VistaLista::Mark& tick : std::as_const(m_marks)) {
      if (m_view.isOfThisRelease(tick))
        carried.insert(tick);
      else
        codes.insert(tick.code);
    }
    if (!codes.isEmpty()) {
      // The scan comes in the order of the ids, which is the list's own.
      m_view.scan({"m_sogg"}, [&](int, const Record& bull) {
        if (codes.remove(bull.text("m_sogg")))
          carried.insert(m_view.markOf(bull));
      });
    }
    m_marks = std::move(carried);
  });
}

}  // namespace vobrant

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

void Ticks::carry() {
  m_view.read([&] {
    QSet<VistaLista::Mark> carried;
    for (const VistaLista::Mark& tick : std::as_const(m_marks)) {
      if (const auto here = m_view.carried(tick))
        carried.insert(*here);
    }
    m_marks = std::move(carried);
  });
}

}  // namespace vobrant

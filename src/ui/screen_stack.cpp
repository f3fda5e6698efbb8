/*
 * Keeps the open screens in a vector, the last opened at the end, and derives from that order
 * which are visible, enabled or dimmed. Opening and closing both change the vector first, then
 * arrange the screens, settle the focus and call activated. A closed screen lives on until the
 * event loop deletes it, and is tracked so that the destructor can delete it if the loop never
 * does.
 */
#include "ui/screen_stack.h"

#include "ui/screen.h"
#include "ui/theme.h"

#include <algorithm>

namespace vobrant {
namespace {

// Prefers the widget that last had the focus in the screen, then the first usable one in the Tab
// chain, and failing both the screen itself.
void focusWithin(Screen& screen) {
  QWidget* target = screen.focusWidget();
  for (QWidget* next = screen.nextInFocusChain(); !target && next != &screen; next = next->nextInFocusChain()) {
    if (screen.isAncestorOf(next) && next->isEnabled() && next->isVisibleTo(&screen) &&
        (next->focusPolicy() & Qt::TabFocus))
      target = next;
  }
  (target ? target : &screen)->setFocus();
}

}  // namespace

ScreenStack::ScreenStack() : m_scrim(new QWidget(this)) {
  QPalette dimmed;
  dimmed.setColor(QPalette::Window, theme::scrim);
  m_scrim->setPalette(dimmed);
  m_scrim->setAutoFillBackground(true);
  m_scrim->hide();
}

// A screen may refer to what its opener owns, so the later ones go first.
ScreenStack::~ScreenStack() {
  // Those that the event loop has already deleted are null here, and deleting null does nothing.
  for (const auto& screen : std::as_const(m_closed))
    delete screen;
  while (!m_entries.empty()) {
    // The entry is gone before the screen's destructor runs at the end of the block, so the stack
    // no longer lists a screen that is being destroyed.
    const std::unique_ptr<Screen> last(m_entries.back().screen);
    m_entries.pop_back();
  }
}

void ScreenStack::open(std::unique_ptr<Screen> screen, Then then) {
  Screen& opened = *screen;
  // The stack takes ownership here. The front is asked for before the new entry is in, so it is
  // the screen below whose focus is remembered.
  m_entries.push_back({screen.release(), std::move(then), front() ? front()->focusWidget() : nullptr});
  opened.raise();
  arrange();
  focusWithin(opened);
  activate(opened);
}

void ScreenStack::close(Screen& screen) {
  const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&screen](const Entry& entry) { return entry.screen == &screen; });
  if (found == m_entries.end())
    return;
  // Moved out before the erase, because the callback may open or close screens and so change the
  // vector.
  const Entry closed = std::move(*found);
  m_entries.erase(found);
  setFocus();
  screen.hide();
  arrange();

  Screen* uncovered = front();
  if (closed.earlierFocus && closed.earlierFocus->isEnabled() && closed.earlierFocus->isVisible())
    closed.earlierFocus->setFocus();
  else if (uncovered)
    focusWithin(*uncovered);
  // The callback runs through the closed screen, which must therefore still exist; that is why its
  // deletion is requested last.
  if (closed.then)
    screen.attempt(closed.then);
  // If the callback has opened another modal screen, the front has changed, and the uncovered
  // screen is activated only when that one closes.
  if (uncovered && uncovered == front())
    activate(*uncovered);

  m_closed.removeAll(nullptr);
  m_closed << &screen;
  screen.deleteLater();
}

std::vector<Screen*> ScreenStack::screens() const {
  std::vector<Screen*> all;
  all.reserve(m_entries.size());
  for (const Entry& entry : m_entries)
    all.push_back(entry.screen);
  return all;
}

Screen* ScreenStack::find(const QString& name) const {
  const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                  [&name](const Entry& entry) { return entry.screen->objectName() == name; });
  return found == m_entries.rend() ? nullptr : found->screen;
}

Screen* ScreenStack::front() const {
  const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                  [](const Entry& entry) { return entry.screen->kind() != Screen::Kind::floating; });
  return found == m_entries.rend() ? nullptr : found->screen;
}

void ScreenStack::place(Screen& screen) const {
  if (screen.kind() == Screen::Kind::page) {
    screen.setGeometry(rect());
    return;
  }
  // The size hint depends on the font and style sheet, which must have been applied first.
  screen.ensurePolished();
  QRect area({}, screen.sizeHint().boundedTo(size()));
  area.moveCenter(rect().center() + screen.m_offset);
  // The size was bounded by the stack's, so the upper limits cannot fall below 0, as clamp
  // requires. A screen 300 wide in a stack 800 wide keeps its left edge between 0 and 500.
  area.moveTo(std::clamp(area.left(), 0, width() - area.width()), std::clamp(area.top(), 0, height() - area.height()));
  screen.setGeometry(area);
}

void ScreenStack::resizeEvent(QResizeEvent* /*event*/) {
  // The type size comes first, since the placing below measures with the scale that it sets.
  theme::fit(*window());
  m_scrim->setGeometry(rect());
  for (const Entry& entry : m_entries)
    place(*entry.screen);
}

// What a page covers is hidden; what a dialog blocks stays in sight, disabled.
void ScreenStack::arrange() {
  setFocus();  // Otherwise Qt passes the focus along the screen that it is hiding or disabling.
  bool covered = false;
  bool blocked = false;
  // Runs from the top down, so the two flags describe what lies above. With a page, a dialog and a
  // floating screen opened in that order, the last two are enabled and the page stays visible but
  // disabled. A covered screen is not placed until it is uncovered or the window is resized.
  for (size_t depth = m_entries.size(); depth > 0; --depth) {
    Screen& screen = *m_entries[depth - 1].screen;
    if (!covered) {
      screen.setEnabled(!blocked);
      place(screen);
    }
    screen.m_isAside = screen.m_isAside && blocked;
    screen.setVisible(!covered && !screen.m_isAside);
    covered = covered || screen.kind() == Screen::Kind::page;
    blocked = blocked || screen.kind() != Screen::Kind::floating;
  }
  Screen* modal = front();
  m_scrim->setVisible(modal && modal->kind() == Screen::Kind::dialog);
  if (modal)
    m_scrim->stackUnder(modal);
}

void ScreenStack::activate(Screen& screen) {
  screen.attempt([&screen] { screen.activated(); });
}

}  // namespace vobrant

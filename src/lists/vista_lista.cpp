/*
 * Keeps a list's row ids in view order, with the current bull and the release they were read from,
 * in one `State`. Changes go through `step`, which runs them in a database snapshot, puts the old
 * state back on failure and otherwise emits the signals. `read` renews a stale state before its
 * work, and the moves and walks build on it. `page` stays outside `step`, so painting changes no
 * state and emits nothing; it leaves the renewal to the event loop.
 */
#include "lists/vista_lista.h"

#include "base/failure.h"

#include <algorithm>
#include <iterator>

namespace vobrant {
namespace {

// The ids of a list lie close together, as an import numbers them, so a table by id puts them in order without a sort.
std::vector<int> positionsInOrderOfIds(const std::vector<RowId>& ids) {
  // The result names the position of the lowest id first. Ids 12, 10, 15 fill slots 2, 0 and 5 of
  // a table that runs from 10 to 15, and reading it upwards gives the positions 1, 0, 2.
  std::vector<int> positions;
  positions.reserve(ids.size());
  if (ids.empty())
    return positions;
  const auto [lowest, highest] = std::ranges::minmax(ids);
  // A table far longer than the list would waste memory and time, so widely spread ids are sorted
  // instead. For three ids the spread must stay below 4 * 3 + 1024 = 1036.
  if (highest - lowest < 4 * std::ssize(ids) + 1024) {
    std::vector<int> byId(static_cast<size_t>(highest - lowest + 1), -1);
    for (size_t position = 0; position < ids.size(); ++position)
      byId[static_cast<size_t>(ids[position] - lowest)] = static_cast<int>(position);
    std::ranges::copy_if(byId, std::back_inserter(positions), [](int position) { return position >= 0; });
    return positions;
  }
  std::vector<std::pair<RowId, int>> sorted;
  sorted.reserve(ids.size());
  for (const RowId id : ids)
    sorted.emplace_back(id, static_cast<int>(sorted.size()));
  std::ranges::sort(sorted);
  for (const auto& [id, position] : sorted)
    positions.push_back(position);
  return positions;
}

}  // namespace

void VistaLista::define(Definition definition) {
  step([&] {
    m_state.definition = std::move(definition);
    load();
    select(0);
  });
}

void VistaLista::setFilter(Condition filter) {
  Definition changed = definition();
  changed.filter = std::move(filter);
  define(std::move(changed));
}

void VistaLista::setOrder(Order order, Condition orderCondition) {
  Definition changed = definition();
  changed.order = std::move(order);
  changed.orderCondition = std::move(orderCondition);
  define(std::move(changed));
}

void VistaLista::goTo(int position) {
  read([&] { select(position); });
}

bool VistaLista::goToBull(const QString& code) {
  bool found = false;
  read([&] { found = select(code); });
  return found;
}

std::optional<VistaLista::Mark> VistaLista::mark() const {
  return current() ? std::optional(markOf(*current())) : std::nullopt;
}

VistaLista::Mark VistaLista::markOf(const Record& bull) const {
  return {.id = bull.id(), .revision = m_state.revision.value_or(0), .code = bull.text("m_sogg")};
}

bool VistaLista::goTo(const Mark& mark) {
  bool found = false;
  read([&] {
    if (const auto here = carried(mark)) {
      place(std::move(m_database.rowsById(layout(), std::span(&here->id, 1)).front()));
      found = true;
    }
  });
  return found;
}

std::optional<VistaLista::Mark> VistaLista::carried(const Mark& mark) const {
  // Within one release no row goes away.
  if (isOfThisRelease(mark))
    return mark;
  const auto namesake = m_database.first(layout(), where("m_sogg").is(mark.code));
  return namesake ? std::optional(markOf(*namesake)) : std::nullopt;
}

void VistaLista::last() {
  read([this] { select(size() - 1); });
}

void VistaLista::previous() {
  // Without a position in a view of 5 this gives 5 - 1 = 4, the last bull; at the first bull, -1
  // is raised to 0.
  read([this] { select(std::max(position().value_or(size()) - 1, 0)); });
}

void VistaLista::next() {
  read([this] {
    if (position() && *position() + 1 < size())
      select(*position() + 1);
    else if (!position() && current())
      select(0);
  });
}

std::vector<Record> VistaLista::page(int from, int count, const Layout& columns) {
  std::vector<Record> bulls;
  m_database.snapshot([&] {
    if (isStale()) {
      // Queued, since a renewal emits signals, which must not reach listeners in the middle of
      // painting. With `this` as the context, the call is dropped if the view is destroyed first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            try {
              read();
            } catch (const Failure&) {
              // The next page or step meets the same failure, and its caller can tell the user.
            }
          },
          Qt::QueuedConnection);
      return;
    }
    // Both ends are clamped: 100 rows from 250 in a view of 300 give the last 50.
    const auto begin = m_state.ids->begin();
    bulls = m_database.rowsById(
        columns, std::span(begin + std::clamp(from, 0, size()), begin + std::clamp(from + count, 0, size())));
  });
  return bulls;
}

void VistaLista::forEach(const QStringList& fields, std::optional<int> limit, const Database::Visit& visit) {
  read([&] {
    if (!limit) {
      Query walk = query();
      walk.fields = fields;
      return m_database.forEach(layout(), walk, visit);
    }
    // The ids at hand spare a scan and a sort of the whole list.
    constexpr int batch = 256;
    const Layout columns = fields.isEmpty() ? layout() : layout().only(fields);
    // A limit of 600 on a longer view reads pages of 256, 256 and 88 rows.
    for (int from = 0; from < std::min(*limit, size()); from += batch) {
      for (const Record& bull : page(from, std::min(batch, *limit - from), columns))
        visit(bull);
    }
  });
}

void VistaLista::scan(const QStringList& fields, const std::function<void(int, const Record&)>& visit) {
  read([&] {
    // Unordered rows come in the order of their ids.
    const std::vector<int> positions = positionsInOrderOfIds(*m_state.ids);
    // The walk must use the same condition as the ids, on the same release: only then does the nth
    // row belong to the nth entry of `positions`.
    size_t visited = 0;
    m_database.forEach(layout(), {.where = query().where, .fields = fields},
                       [&](const Record& bull) { visit(positions.at(visited++), bull); });
  });
}

void VistaLista::read(const std::function<void()>& work) {
  step([&] {
    if (isStale())
      renew();
    if (work)
      work();
  });
}

bool VistaLista::readAsShown(const std::function<void()>& work) {
  bool isAsShown = true;
  step([&] {
    // Asked inside the snapshot, so that no import can come between the check and the work.
    isAsShown = !isStale();
    if (!isAsShown)
      renew();
    else if (work)
      work();
  });
  return isAsShown;
}

// Listeners may ask the user something, so they hear of a change only after the snapshot has ended.
void VistaLista::step(const std::function<void()>& change) {
  // The copy also keeps the old ids alive, so comparing the pointers below is reliable. `load`
  // makes a new vector, so even equal ids count as other rows.
  State before = m_state;
  try {
    m_database.snapshot(change);
  } catch (...) {
    m_state = std::move(before);
    throw;
  }
  const auto idOf = [](const State& state) { return state.current ? state.current->id() : 0; };
  const bool otherRows = m_state.ids != before.ids;
  if (otherRows)
    Q_EMIT rowsChanged();
  if (otherRows || idOf(m_state) != idOf(before))
    Q_EMIT currentChanged();
  // The first `define` finds no earlier revision, so it is not told as a new release.
  if (before.revision && m_state.revision != before.revision)
    Q_EMIT releaseChanged();
}

bool VistaLista::isStale() const {
  // A view that is not yet defined has no revision and is never stale.
  return m_state.revision && *m_state.revision != m_database.revision(layout());
}

Query VistaLista::query() const {
  return {.where = definition().subset && definition().filter && definition().orderCondition,
          .order = definition().order};
}

void VistaLista::load() {
  m_state.revision = m_database.revision(layout());
  m_state.ids = std::make_shared<const std::vector<RowId>>(m_database.ids(layout(), query()));
}

void VistaLista::renew() {
  load();
  // The first bull also takes over when the code is gone from the list, or when its bull is found
  // but lies outside the view.
  if (!current() || !select(current()->text("m_sogg")) || !position())
    select(0);
}

void VistaLista::select(int position) {
  // Cleared first, so that beyond the ends neither a bull nor a position is left.
  m_state.current.reset();
  m_state.position.reset();
  if (position < 0 || position >= size())
    return;
  m_state.current = m_database.rowsById(layout(), std::span(*m_state.ids).subspan(position, 1)).front();
  m_state.position = position;
}

bool VistaLista::select(const QString& code) {
  auto bull = m_database.first(layout(), where("m_sogg").is(code));
  if (!bull)
    return false;
  place(std::move(*bull));
  return true;
}

void VistaLista::place(Record bull) {
  const auto& ids = *m_state.ids;
  // The id is needed before `bull` is moved away. A bull whose id is not found here becomes
  // current without a position.
  const auto found = std::find(ids.begin(), ids.end(), bull.id());
  m_state.position = found == ids.end() ? std::nullopt : std::optional(static_cast<int>(found - ids.begin()));
  m_state.current = std::move(bull);
}

}  // namespace vobrant

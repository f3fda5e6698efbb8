/*
 * Keeps the state of a list browser apart from its widgets: the view, the subset, the order in
 * force and the position column. Each operation changes the view first and then the members and
 * the ListContext that describe it, from which columns() and caption() are worked out on demand. A
 * sort order and a custom order exclude each other, so choosing one clears the other. The
 * ListMemory is passed in from outside and carries the last bull and the hold on the order file
 * from one browser to the next.
 */
#include "lists/browsing.h"

#include "base/failure.h"
#include "lists/row_marks.h"

namespace vobrant {
namespace {

constexpr int usualPositionWidth = 38;

Catalogue customChoicesOf(const Database& database, const BrowserProfile& profile) {
  Catalogue rows = catalogueOf(database, profile);
  std::erase_if(rows, [&](const CatalogueRow& row) { return !row.isMarked(profile.offerFlag); });
  return rows;
}

std::optional<int> sortRowFor(const Subset& subset, const std::vector<SortChoice>& choices, std::optional<int> chosen) {
  // An empty choice stays empty, row 0 becomes none, and any other row stays: 0 gives none and 3
  // gives 3.
  if (subset.sortRow == Subset::SortRow::anyButFirst)
    return chosen == 0 ? std::nullopt : chosen;
  const auto found = std::ranges::find_if(choices, [&](const SortChoice& choice) {
    // For SortRow::first the test holds at once, so the result is row 0, or none if there are no
    // choices.
    return subset.sortRow == Subset::SortRow::first || choice.indice.compare(subset.tag, Qt::CaseInsensitive) == 0;
  });
  return found == choices.end() ? std::nullopt : std::optional(static_cast<int>(found - choices.begin()));
}

}  // namespace

Browsing::Browsing(Workspace& workspace, BrowserProfile profile, ListContext& context, ListMemory& memory)
    : m_workspace(workspace),
      m_profile(std::move(profile)),
      m_context(context),
      m_memory(memory),
      m_texts(workspace.dictionary(breedOf(m_profile.list))),
      m_breed(workspace.breedRecord(breedOf(m_profile.list))),
      m_view(workspace.database(), m_profile.list),
      m_sortChoices(readSortChoices(workspace.database(), m_profile.sortGroup, m_texts.language())),
      m_customChoices(customChoicesOf(workspace.database(), m_profile)) {
  // The context belongs to the caller and may still describe another list. It is cleared before
  // enter(), which falls back on the cDel found there.
  m_context = {};
  enter(m_profile.subsets.front());
  showPositions(m_subset->tag, usualPositionWidth);
  m_view.read([this] { takeUpRelease(); });
  // goTo() is tried only if the profile asks for it and a bull is remembered. Its result tells
  // whether the bull was found; if not, the profile's first bull applies.
  const bool isAsLeft = m_profile.openingBull != OpeningBull::first && memory.lastBull && m_view.goTo(*memory.lastBull);
  if (!isAsLeft && m_profile.openingBull == OpeningBull::asLeftOrFirstStored)
    returnTo(firstBull({}, {}));
}

GridColumns Browsing::columns() const {
  GridColumns columns = m_profile.columns;
  // Done before the position column takes another field, since that may be the very column to
  // mark.
  if (m_hasSorted && !m_profile.markedOnceSorted.isEmpty())
    columnFor(columns, m_profile.markedOnceSorted).ground = yellowRow.ground;

  GridColumn& position = columnFor(columns, m_profile.rankings.front().field);
  // Copied now, because the erase below may remove this column and leave the reference dangling.
  // The custom column needs the value, as it takes the position column's place.
  const bool opensCard = position.opensCard;
  position.field = m_positionField;
  position.width = m_positionWidth;
  // An empty m_positionField hides the position column, as after orderBy(). This must come before
  // insertAfter(), where an empty customColumnAfter would otherwise match the emptied column.
  std::erase_if(columns, [](const GridColumn& column) { return column.field.isEmpty(); });

  if (m_customOrder) {
    insertAfter(columns, m_profile.customColumnAfter,
                {{.field = m_customOrder->field,
                  .header = fixedCaption(m_customOrder->heading),
                  .width = m_customOrder->width,
                  .opensCard = opensCard}});
  }
  return columns;
}

RowColours Browsing::rowColours() const {
  return m_profile.rowColours ? m_profile.rowColours(m_breed) : RowColours();
}

QString Browsing::caption() const {
  const bool isSecondForm = m_hasJustRemovedFilter && m_profile.captionAfterRemovingFilter;
  return (isSecondForm ? m_profile.captionAfterRemovingFilter : m_profile.caption)(m_context, m_workspace.formats());
}

void Browsing::sortBy(int row) {
  const QString& tag = m_sortChoices.at(row).indice;
  // Comes first, so that if it throws, the rows, the columns and the order file still match the
  // order in force.
  m_view.setOrder(m_view.layout().tag(tag).keys);
  m_sortRow = row;
  m_customRow.reset();
  m_customOrder.reset();
  m_hasSorted = true;
  showPositions(tag, m_profile.sortedPositionWidth);
  if (!m_profile.keepsOrderFile)
    m_memory.orderFile.reset();
}

void Browsing::orderBy(int row) {
  CustomOrder custom = m_profile.customOrder(m_customChoices.at(row), m_view.layout(), m_texts.language());
  // A hold already in memory is used again. A new one stays in this local until setOrder() has
  // succeeded, so a failure there gives it up and leaves the memory unchanged.
  std::unique_ptr<FileHold> taken;
  if (!m_memory.orderFile) {
    taken = FileHold::take(m_workspace.pathOf(m_profile.orderFile));
    if (!taken)
      throw Failure("Impossibile creare Indice. Altro utente usa il file");
  }
  m_view.setOrder(custom.order, custom.keeps);
  if (taken)
    m_memory.orderFile = std::move(taken);
  m_customRow = row;
  m_customOrder = std::move(custom);
  m_sortRow.reset();
  m_positionField.clear();
}

void Browsing::showSubset(const QString& id) {
  // The id must be that of one of the profile's subsets. enter() keeps a pointer to the entry, so
  // m_profile.subsets must not change afterwards.
  enter(*std::ranges::find(m_profile.subsets, id, &Subset::id));
  showPositionsOfSortRow();
}

void Browsing::press(const Toggle& toggle) {
  // Replaces the whole filter, so pressing a second toggle drops the first. One name in m_toggleOn
  // is therefore enough.
  m_view.setFilter(isOn(toggle) ? Condition() : toggle.keeps);
  m_toggleOn = isOn(toggle) ? QString() : toggle.name;
}

void Browsing::removeFilter() {
  m_view.setFilter({});
  // The view's size leaves out bulls that the subset or a custom order excludes, whereas the count
  // takes in the whole table.
  m_context.numerotori = m_profile.countsWholeList ? m_workspace.database().count(m_view.layout()) : m_view.size();
  m_context.cFiltro.clear();
  m_toggleOn.clear();
  m_hasJustRemovedFilter = true;
  if (m_profile.filtersSetPositions)
    showPositionsOfSortRow();
}

void Browsing::findByShortName(const QString& typed) {
  const QString text = sought(typed);
  if (text.isEmpty())
    return;
  const ShortNameFind find = m_profile.shortNameFind;
  const Condition named = where("nome_sog_c").beginsWith(text);
  // narrowSubset looks past the filter in force, because its own replaces it. The other two search
  // only what that filter lets through.
  const Condition among = find == ShortNameFind::narrowSubset ? Condition() : m_view.definition().filter;
  const auto match = firstBull(named && m_subset->members && among, m_view.layout().tag("nome").keys);
  // Without a match, the filter and the current bull stay as they were.
  if (!match)
    return;
  if (find != ShortNameFind::moveOnly)
    m_view.setFilter(named);
  if (find != ShortNameFind::narrowSubset)
    m_view.goTo(*match);
}

void Browsing::findByPart(const QString& field, const QString& typed) {
  const QString text = sought(typed);
  if (text.isEmpty())
    return;
  // Noted before the filter is set, which may move the view to another bull.
  const auto before = currentBull();
  m_view.setFilter(where(field).contains(text));
  if (!m_profile.partFindsMoveToFirst && m_view.size() > 0)
    returnTo(before);
}

void Browsing::filterDialogClosed() {
  m_view.first();
  if (m_profile.recountsAfterFilterDialog)
    m_context.numerotori = m_view.size();
  if (m_profile.filtersSetPositions)
    m_positionField.clear();
}

void Browsing::takeUpRelease() {
  // Read again before the title is built from it. rowColours() uses the same record.
  m_breed = m_workspace.breedRecord(breedOf(m_profile.list));
  m_context.cTitolo = listTitle(m_breed, m_profile.list, m_profile.mode);
  m_context.numerotori = m_view.size();
}

void Browsing::leave() {
  m_memory.lastBull = currentBull();
  if (!m_profile.keepsOrderFile)
    m_memory.orderFile.reset();
}

void Browsing::returnTo(const std::optional<VistaLista::Mark>& bull) {
  if (bull && bull != currentBull())
    m_view.goTo(*bull);
}

void Browsing::enter(const Subset& subset) {
  // Comes first, because size() below counts the bulls of the new definition. It names no filter,
  // so cFiltro is cleared to match.
  m_view.define({.subset = subset.members, .order = m_view.layout().tag(subset.tag).keys});
  m_subset = &subset;
  // The old row is passed in because SortRow::anyButFirst keeps it. The other two kinds choose
  // afresh.
  m_sortRow = sortRowFor(subset, m_sortChoices, m_sortRow);
  m_context.cDel = m_texts.text(subset.nameKey, m_context.cDel);
  m_context.cFiltro.clear();
  m_context.numerotori = m_view.size();
  m_hasJustRemovedFilter = false;
}

void Browsing::showPositions(const QString& tag, int width) {
  m_positionField = positionFieldOf(m_profile.rankings, tag);
  m_positionWidth = width;
}

void Browsing::showPositionsOfSortRow() {
  // Without a sort row the tag is empty, which finds no position field unless a rule's start is
  // empty too, so the column disappears.
  showPositions(m_sortRow ? m_sortChoices[*m_sortRow].indice : QString(), usualPositionWidth);
}

QString Browsing::sought(const QString& typed) {
  // Also stores the text in the shared context, even when only blanks were typed. The finds then
  // stop at the empty result.
  return m_context.cTrova = typed.trimmed();
}

std::optional<VistaLista::Mark> Browsing::firstBull(const Condition& condition, const Order& order) const {
  const Database& database = m_workspace.database();
  std::optional<VistaLista::Mark> first;
  // The snapshot makes the row and the revision belong to the same state of the database. Read
  // apart, a change in between could pair an id with a revision that it does not come from.
  database.snapshot([&] {
    const auto found = database.rows(m_view.layout(), {condition, order, {"m_sogg"}, 1});
    if (!found.empty())
      first = {.id = found.front().id(),
               .revision = database.revision(m_view.layout()),
               .code = found.front().text("m_sogg")};
  });
  return first;
}

}  // namespace vobrant

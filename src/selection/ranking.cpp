#include "selection/ranking.h"

#include "base/failure.h"
#include "base/numbers.h"

#include <algorithm>

namespace vobrant {
namespace {

struct Entry {
  RowId bull = 0;
  Score score;
  int positionInView = 0;
  int prog = 0;
};

// In the order of the bulls' ids.
std::vector<Entry> scored(const CustomIndex& index, const WeightValues& weights, VistaLista& view,
                          const Ranking::Progress& progress) {
  const QStringList fields = index.formulaFields + QStringList{"ilqm"};
  const Layout bulls = view.layout().only(fields);
  const Scorer scoreOf = index.formula(weights, bulls);
  const size_t official = bulls.indexOf("ilqm");
  const bool isOfficial = index.areStandard(weights);
  std::vector<Entry> entries;
  entries.reserve(view.size());
  view.scan(fields, [&](int position, const Record& bull) {
    Score score = scoreOf(bull);
    score.index =
        isOfficial ? std::get<double>(bull.values()[official]) : roundTo(std::clamp(score.index, -99'999.0, 999'999.0));
    entries.push_back({bull.id(), score, position});
    if (progress)
      progress(static_cast<int>(entries.size()));
  });
  return entries;
}

// Sets `prog`, and gives in its order the rows of the work table, which numbers them from 1 in the order of the bulls'
// ids, as the entries are.
std::vector<RowId> numberByRank(std::vector<Entry>& entries) {
  std::vector<std::tuple<double, int, Entry*>> order;
  order.reserve(entries.size());
  for (Entry& entry : entries)
    order.emplace_back(-entry.score.index, entry.positionInView, &entry);
  std::ranges::sort(order);

  std::vector<RowId> ranked;
  ranked.reserve(entries.size());
  for (const auto& [index, position, entry] : order) {
    ranked.push_back(entry - entries.data() + 1);
    entry->prog = static_cast<int>(ranked.size());
  }
  return ranked;
}

}  // namespace

Ranking::Ranking(Workspace& workspace, CustomIndex index)
    : m_database(workspace.database()),
      m_index(std::move(index)),
      m_hold(FileHold::take(workspace.pathOf(m_index.workTable.name() + ".lock"))) {
  if (!m_hold)
    throw Failure("Impossibile creare " + m_index.workTable.name() + ". Altro utente usa il file");
  m_database.createTable(m_index.workTable);
}

void Ranking::compute(const WeightValues& weights, VistaLista& view, const Progress& progress) {
  std::vector<RowId> ranked;
  view.read();  // So that those who watch the view hear of a new release outside the transaction.
  m_database.transaction([&] {
    std::vector<Entry> entries = scored(m_index, weights, view, progress);
    ranked = numberByRank(entries);

    // The rows are derived in the order of their ids, as the entries are: the one sought is the last one found or the
    // next.
    size_t found = 0;
    const auto entryOf = [&](RowId bull) -> const Entry& {
      if (found + 1 < entries.size() && entries[found].bull != bull && entries[found + 1].bull == bull)
        ++found;
      else if (found >= entries.size() || entries[found].bull != bull)
        found = static_cast<size_t>(std::ranges::lower_bound(entries, bull, {}, &Entry::bull) - entries.begin());
      return entries.at(found);
    };
    Derivation rows{view.query().where, m_index.renamed};
    rows.computed["prog"] = [&](RowId bull) { return entryOf(bull).prog; };
    rows.computed["ilqm_c"] = [&](RowId bull) { return entryOf(bull).score.index; };
    if (m_index.workTable.has("kg_protk"))
      rows.computed["kg_protk"] = [&](RowId bull) { return entryOf(bull).score.kg_protk; };
    m_database.refill(m_index.workTable, view.layout(), rows);
  });
  m_ids = std::move(ranked);
  m_weights = weights;
}

std::vector<Record> Ranking::rows(int from, int count) const {
  return m_database.rowsById(m_index.workTable, std::span(m_ids.begin() + std::clamp(from, 0, size()),
                                                          m_ids.begin() + std::clamp(from + count, 0, size())));
}

}  // namespace vobrant

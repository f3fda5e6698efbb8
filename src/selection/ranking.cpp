#include "selection/ranking.h"

#include "base/numbers.h"

#include <algorithm>

namespace vobrant {
namespace {

const QString position = QStringLiteral("prog");
const QString officialIndex = QStringLiteral("ilqm");
const QString customIndex = QStringLiteral("ilqm_c");

// Which fields are read of a bull, and where they go in its row.
struct Copying {
  explicit Copying(const CustomIndex& index) {
    for (const Field& field : index.workTable.fields()) {
      if (index.computed.contains(field.name))
        continue;
      const auto renamed = index.renamed.find(field.name);
      fields << (renamed == index.renamed.end() ? field.name : renamed->second);
      places.push_back(index.workTable.indexOf(field.name));
    }
    fields << index.furtherFields;
  }

  QStringList fields;
  std::vector<size_t> places;
};

}  // namespace

Ranking::Ranking(const CustomIndex& index, WeightValues weights, VistaLista& view, const Progress& progress)
    : m_weights(std::move(weights)), m_rows(index.workTable) {
  const Scorer scoreOf = index.formula(m_weights);
  const bool isOfficial = index.areStandard(m_weights);
  const Copying copying(index);

  view.scan(copying.fields, [&](int positionInView, const Record& bull) {
    std::vector<Value> values(index.workTable.fields().size(), 0.0);
    for (size_t read = 0; read < copying.places.size(); ++read)
      values[copying.places[read]] = bull.values()[read];
    Record row(index.workTable, 0, std::move(values));
    const double score = std::clamp(scoreOf(bull, row), -99'999.0, 999'999.0);
    const double whole = roundTo(isOfficial ? bull.number(officialIndex) : score);
    row.set(customIndex, whole);

    m_order.push_back({whole, positionInView, m_rows.size()});
    m_rows.append(row);
    if (progress)
      progress(size());
  });
  std::ranges::sort(m_order, {}, [](const Entry& entry) { return std::pair(-entry.index, entry.positionInView); });
}

Record Ranking::row(int place) const {
  Record row = m_rows.at(m_order[place].row);
  row.set(position, place + 1);
  return row;
}

}  // namespace vobrant

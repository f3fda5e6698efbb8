#include "selection/ranking.h"

#include "data/layouts.h"

#include <algorithm>

namespace vobrant {
namespace {

const QString position = QStringLiteral("prog");
const QString officialIndex = QStringLiteral("ilqm");
const QString customIndex = QStringLiteral("ilqm_c");

std::optional<QString> sourceOf(const Field& field, const CustomIndex& index) {
  if (index.computed.contains(field.name))
    return std::nullopt;
  const auto renamed = index.renamed.find(field.name);
  return renamed == index.renamed.end() ? field.name : renamed->second;
}

Layout fieldsReadBy(const CustomIndex& index) {
  QStringList names = index.furtherFields;
  for (const Field& field : index.workTable.fields()) {
    if (const auto source = sourceOf(field, index))
      names << *source;
  }
  return bullLayout(index.list).only(names);
}

}  // namespace

Ranking::Ranking(const CustomIndex& index, const WeightValues& weights)
    : m_table(index.workTable),
      m_bullFields(fieldsReadBy(index)),
      m_scorer(index.formula(weights)),
      m_isOfficial(index.areStandard(weights)) {
  for (const Field& field : m_table.fields()) {
    if (const auto source = sourceOf(field, index))
      m_copies.emplace_back(m_table.indexOf(field.name), m_bullFields.indexOf(*source));
  }
}

void Ranking::add(const Record& bull) {
  std::vector<Value> values(m_table.fields().size(), 0.0);
  for (const auto& [to, from] : m_copies)
    values[to] = bull.values()[from];
  Record& row = m_rows.emplace_back(m_table, 0, std::move(values));
  const double score = m_scorer(bull, row);
  row.set(customIndex, m_isOfficial ? bull.number(officialIndex) : std::clamp(score, -99'999.0, 999'999.0));
}

std::vector<Record> Ranking::takeRows() {
  std::vector<std::pair<double, Record*>> order;
  order.reserve(m_rows.size());
  for (Record& row : m_rows)
    order.emplace_back(-row.number(customIndex), &row);
  std::ranges::sort(order);

  std::vector<Record> ranked;
  ranked.reserve(order.size());
  for (const auto& [key, row] : order) {
    row->set(position, static_cast<double>(ranked.size() + 1));
    ranked.push_back(std::move(*row));
  }
  m_rows.clear();
  return ranked;
}

}  // namespace vobrant

/*
 * Packs rows into one array of figures and one long text, and rebuilds a Record from them on
 * request.
 */
#include "selection/packed_rows.h"

namespace vobrant {

void PackedRows::append(const Record& row) {
  m_starts.push_back(m_texts.size());
  for (const Value& value : row.values()) {
    const auto* text = std::get_if<QString>(&value);
    // "ABC" is stored as 3, which tells `at` how much text to cut. A value must be a QString or a
    // double, or `std::get` throws.
    m_figures.push_back(text ? static_cast<double>(text->size()) : std::get<double>(value));
    if (text)
      m_texts += *text;
  }
}

// `place` must be below `size()`; the rebuilt Record has the id 0.
Record PackedRows::at(int place) const {
  const Fields& fields = m_layout.fields();
  const double* figure = &m_figures[place * fields.size()];
  qsizetype start = m_starts[place];
  std::vector<Value> values;
  values.reserve(fields.size());
  for (const Field& field : fields) {
    if (field.type == FieldType::text) {
      const auto length = static_cast<qsizetype>(*figure++);
      values.emplace_back(m_texts.sliced(std::exchange(start, start + length), length));
    } else {
      values.emplace_back(*figure++);
    }
  }
  return {m_layout, 0, std::move(values)};
}

}  // namespace vobrant

/*
 * Pairs each table field with its place in the delivered record and a power of ten, then builds
 * rows by copying and dividing in table order.
 */
#include "import/conversion.h"

#include <cmath>

namespace vobrant {

Conversion::Conversion(const Layout& delivered, Layout table) : m_table(std::move(table)) {
  for (const Field& field : m_table.fields())
    m_sources.push_back(
        {delivered.indexOf(field.name), std::pow(10.0, field.decimals - delivered.field(field.name).decimals)});
}

Record Conversion::operator()(const Record& delivered) const {
  std::vector<Value> values;
  values.reserve(m_sources.size());
  for (const auto& [place, divisor] : m_sources) {
    Value& value = values.emplace_back(delivered.values()[place]);
    // Equal decimals give a divisor of 1. Texts must skip the division, as std::get<double> would
    // throw on them.
    if (divisor != 1)
      std::get<double>(value) /= divisor;
  }
  return {m_table, 0, std::move(values)};
}

}  // namespace vobrant

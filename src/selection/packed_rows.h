#pragma once

#include "store/record.h"

namespace vobrant {

/// Many rows of texts and numbers, kept side by side. As Records they would take four times the memory, in so many
/// small pieces that making and freeing them would take longer than reading the bulls.
class PackedRows {
public:
  explicit PackedRows(Layout layout) : m_layout(std::move(layout)) {}

  int size() const { return static_cast<int>(m_starts.size()); }

  void append(const Record& row);
  Record at(int place) const;

private:
  Layout m_layout;
  std::vector<double> m_figures;  ///< One for each field: the number, or the length of the text.
  QString m_texts;
  std::vector<qsizetype> m_starts;  ///< Where the texts of each row begin.
};

}  // namespace vobrant

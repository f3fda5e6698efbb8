/*
 * Lays a group's facts out as table rows, filling one column from top to bottom before it starts
 * the next.
 */
#include "cards/table.h"

namespace vobrant::cards {

Table tableOf(const Group& group) {
  const size_t lines = (group.facts.size() + group.columns - 1) / group.columns;
  Table table{.title = group.title, .rows = std::vector<Cells>(std::max<size_t>(group.lines, lines))};
  for (size_t place = 0; place < group.facts.size(); ++place) {
    const Fact& fact = group.facts[place];
    // Five facts in two columns give three lines, so the fourth fact starts the second column in
    // row 0.
    Cells& row = table.rows[place % lines];
    if (!row.empty())
      row.emplace_back();
    row.emplace_back(fact.label).isShown = fact.isShown;
    row.emplace_back(fact.figure).isShown = fact.isShown;
  }
  table.widths = {10, 4};
  for (int column = 1; column < group.columns; ++column)
    table.widths.insert(table.widths.end(), {2, 10, 4});
  return table;
}

}  // namespace vobrant::cards

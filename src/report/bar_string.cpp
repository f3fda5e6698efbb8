/*
 * Turns the two strings of a bar into runs of columns in one pass over both.
 */
#include "report/bar_string.h"

namespace vobrant {

QList<BarRun> barRuns(const QString& left, const QString& right) {
  QList<BarRun> runs;
  int column = -static_cast<int>(left.size());
  for (const QChar glyph : QString(left + right)) {
    if (glyph == 'g') {
      // The end is one past the last column: gg on the left and g on the right join into one run
      // from -2 to 1.
      if (runs.isEmpty() || runs.last().to != column)
        runs.append({column, column});
      ++runs.last().to;
    }
    ++column;
  }
  return runs;
}

}  // namespace vobrant

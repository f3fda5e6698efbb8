#pragma once

#include <QList>
#include <QString>

namespace vobrant {

/// A solid stretch of a bar, in columns from the axis: negative to its left.
struct BarRun {
  int from = 0;
  int to = 0;

  bool operator==(const BarRun&) const = default;
};

/// The runs of "g" in the two strings of a report bar. The left string ends at the axis, the right one begins there.
QList<BarRun> barRuns(const QString& left, const QString& right);

}  // namespace vobrant

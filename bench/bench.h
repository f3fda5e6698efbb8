#pragma once

#include "driver/driver.h"

#include <QDir>

#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

// Speed, as ratios of two works timed by turns, so that the figures mean the same on every machine and a change of its
// load weighs on both sides of a ratio alike. Each area is one file of this folder, which makes itself known with an
// Area at namespace scope.
namespace vobrant::bench {

/// Proven Frisona bulls in the release that most figures are measured on.
inline constexpr int manyBulls = 100'000;

using Work = std::function<void()>;
/// One run of a work, giving the seconds of the part that counts.
using Timed = std::function<double()>;

double secondsOf(const Work& work);
/// `prepare` runs before the work and is not timed.
Timed timed(const Work& work, const Work& prepare = {});
double medianOf(std::vector<double> values);
/// The median of `tops[i] / bottoms[i]`, for times taken side by side.
double medianOfRatios(const std::vector<double>& tops, const std::vector<double>& bottoms);
/// Runs `bottom`, then `top` and `bottom` by turns `pairs` times, and gives the median over the runs of `top` of its
/// time over the mean of the two runs of `bottom` on either side of it.
double medianRatio(const Timed& top, const Timed& bottom, int pairs);

class Bench;

struct Area {
  using Routine = void (*)(Bench&);

  /// `memoryJob` is what Bench::peakMib runs.
  Area(QString name, Routine measure, Routine memoryJob = nullptr);
  static std::vector<Area>& all();

  QString name;
  Routine measure;
  Routine memoryJob;
};

/// What the areas share. Folders are made when first asked for and last for the run; leave their bulls as they are.
class Bench {
public:
  explicit Bench(const QString& scratchFolder) : m_scratch(scratchFolder) {}

  QString scratchPath(const QString& name) const { return m_scratch.filePath(name); }
  /// The sample Frisona release with so many proven bulls.
  QString releaseFolder(int bulls = manyBulls) const;
  /// A working folder with that release loaded.
  QString workingFolder(int bulls = manyBulls) const;
  QString databasePath(int bulls = manyBulls) const;

  /// The real application on that folder, in a shown window. Its clicks return once the result is painted.
  Driver program(int bulls = manyBulls) const { return Driver(workingFolder(bulls)); }

  /// One bare SQLite pass over `frpr` of the large folder, timed anew at each call.
  double scanSeconds();
  /// The work's time over that of a scan taken beside it, as medianRatio gives it.
  double vsScan(const Timed& work, int pairs = 15);
  double vsScan(const Work& work, const Work& prepare = {}, int pairs = 15) {
    return vsScan(timed(work, prepare), pairs);
  }

  /// The peak resident memory of a new process that does nothing but the area's memory job.
  double peakMib(const QString& area) const;

  /// Prints "<name> <value> <limit> ok|SHORT".
  void report(const QString& name, double value, double limit);
  bool isShort() const { return m_isShort; }

private:
  QDir m_scratch;
  std::shared_ptr<SQLite::Database> m_scanned;
  bool m_isShort = false;
};

/// What a program writes to its standard output. Anything but a clean end is a Failure.
QByteArray outputOf(const QString& program, const QStringList& arguments);

}  // namespace vobrant::bench

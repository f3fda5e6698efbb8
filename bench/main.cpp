// vobrant-bench [AREA...] prints the figures of the areas named, or of all. It fails when one of them is short.

#include "base/failure.h"
#include "bench.h"
#include "ui/theme.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

using namespace vobrant;
using namespace vobrant::bench;

namespace {

// The reference points into Area::all(), so that list must not change while it is in use. An
// unknown name gives a Failure that lists the known ones.
const Area& areaNamed(const QString& name) {
  QStringList known;
  for (const Area& area : Area::all()) {
    if (area.name == name)
      return area;
    known << area.name;
  }
  throw Failure(QString("No area \"%1\". There are: %2").arg(name, known.join(", ")));
}

// Not getrusage, whose peak a process inherits from the one that started it.
double ownPeakMib() {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll());
  if (!peak.hasMatch())
    throw Failure("This system does not tell a process its peak memory");
  // The kernel gives kB, so 204800 becomes 200 MiB.
  return peak.captured(1).toDouble() / 1024;
}

// The folder belongs to the process that started this one, so it is neither made nor removed here.
// Nothing but the number may go to standard output, as Bench::peakMib reads all of it as one
// number.
int runMemoryJob(const Area& area, const QString& scratchFolder) {
  Bench bench(scratchFolder);
  area.memoryJob(bench);
  std::cout << ownPeakMib();
  return 0;
}

int measure(const QStringList& names) {
  std::vector<Area> areas = names.isEmpty() ? Area::all() : std::vector<Area>();
  // All names are looked up before anything is measured, so a misspelt one fails at once.
  for (const QString& name : names)
    areas.push_back(areaNamed(name));
  // Declared before the Bench, so it is removed after the Bench has closed its database.
  const QTemporaryDir scratch;
  if (!scratch.isValid())
    throw Failure(scratch.errorString());
  Bench bench(scratch.path());
  for (const Area& area : areas)
    area.measure(bench);
  return bench.isShort() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt picks its platform when the application object is made, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  theme::install();
  const QStringList arguments = QApplication::arguments().mid(1);
  try {
    if (arguments.size() == 3 && arguments[0] == "--memory-job")
      return runMemoryJob(areaNamed(arguments[1]), arguments[2]);
    return measure(arguments);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // Tells an error apart from a figure that is short, which gives 1.
    return 2;
  }
}

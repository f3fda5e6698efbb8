/*
 * Times pieces of work and turns them into ratios against another work run by turns with them.
 * Areas put themselves into one shared list, and a Bench hands each the folders, scan timings and
 * reporting it needs. Folders are built on demand, a release first and then a working folder
 * loaded from it, and are reused within the same scratch folder. A figure over its limit marks the
 * whole Bench as short, which decides the exit code in the end.
 */
#include "bench.h"

#include "base/failure.h"
#include "import/release_import.h"
#include "sample/sample.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

namespace vobrant::bench {

double secondsOf(const Work& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Sorts its own copy. With an even number the upper of the two middle values is taken: of four
// values, the third smallest. An empty vector makes `at` throw.
double medianOf(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

// Both functions are copied into the result, so it may outlive the arguments. What they themselves
// hold by reference must still live when it is run.
Timed timed(const Work& work, const Work& prepare) {
  return [=] {
    if (prepare)
      prepare();
    return secondsOf(work);
  };
}

double medianOfRatios(const std::vector<double>& tops, const std::vector<double>& bottoms) {
  std::vector<double> ratios;
  for (std::size_t index = 0; index < tops.size(); ++index)
    ratios.push_back(tops.at(index) / bottoms.at(index));
  return medianOf(ratios);
}

// For n pairs `bottom` runs n + 1 times, as each inner run serves the `top` on either side of it.
// With bottoms of 2 s and 4 s around a top of 6 s, the ratio is 6 / 3 = 2.
double medianRatio(const Timed& top, const Timed& bottom, int pairs) {
  std::vector<double> tops;
  std::vector<double> bottoms;
  double before = bottom();
  for (int pair = 0; pair < pairs; ++pair) {
    tops.push_back(top());
    const double after = bottom();
    bottoms.push_back((before + after) / 2);
    before = after;
  }
  return medianOfRatios(tops, bottoms);
}

Area::Area(QString name, Routine measure, Routine memoryJob)
    : name(std::move(name)), measure(measure), memoryJob(memoryJob) {
  // The list gets a copy, so it must be made after the members are set.
  all().push_back(*this);
}

std::vector<Area>& Area::all() {
  // Being local, the list is built at its first use, so areas at namespace scope in other files
  // can register whatever the order of their initialisation.
  static std::vector<Area> areas;
  return areas;
}

QString Bench::releaseFolder(int bulls) const {
  const QString folder = scratchPath(QString("release-%1").arg(bulls));
  if (!QFileInfo::exists(folder))
    writeSample(Breed::frisona, folder, bulls);
  return folder;
}

QString Bench::workingFolder(int bulls) const {
  const QString folder = scratchPath(QString("work-%1").arg(bulls));
  // mkdir is true only when it makes the folder, so the import runs once for each number of bulls.
  if (m_scratch.mkdir(folder))
    importRelease(Workspace(folder).database(), Breed::frisona, releaseFolder(bulls));
  return folder;
}

QString Bench::databasePath(int bulls) const {
  return QDir(workingFolder(bulls)).filePath(Workspace::databaseName);
}

double Bench::scanSeconds() {
  // The connection is opened outside the timed part and kept for later calls.
  if (!m_scanned)
    m_scanned = std::make_shared<SQLite::Database>(databasePath().toStdString());
  // NOT INDEXED keeps SQLite from answering out of an index, so the whole table is read.
  return secondsOf([&] { m_scanned->exec("SELECT sum(latte) FROM frpr NOT INDEXED"); });
}

double Bench::vsScan(const Timed& work, int pairs) {
  const Timed scan = [this] { return scanSeconds(); };
  return medianRatio(work, scan, pairs);
}

double Bench::peakMib(const QString& area) const {
  workingFolder();  // Made here, so that making it does not count there.
  return outputOf(QCoreApplication::applicationFilePath(), {"--memory-job", area, m_scratch.path()}).toDouble();
}

void Bench::report(const QString& name, double value, double limit) {
  const bool isMet = value <= limit;
  // Once set, this stays set, whatever later figures give.
  m_isShort |= !isMet;
  QTextStream(stdout) << name << ' ' << QString::number(value, 'f', 2) << ' ' << limit
                      << (isMet ? " ok\n" : " SHORT\n");
}

QByteArray outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Waits without a time limit. A program that cannot be started also makes waitForFinished false,
  // and so ends in the Failure.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw Failure(program + " failed: " + process.readAllStandardError());
  return process.readAllStandardOutput();
}

}  // namespace vobrant::bench

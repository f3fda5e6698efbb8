#include "bench.h"
#include "data/workspace.h"
#include "import/release_import.h"

namespace vobrant::bench {
namespace {

void reimport(Bench& bench, int bulls) {
  importRelease(Workspace(bench.workingFolder(bulls)).database(), Breed::frisona, bench.releaseFolder(bulls));
}

// Writes the rows of the large tables as CSV, and gives the commands with which the sqlite3 shell loads them into a new
// file with the same pages, tables and indexes.
QStringList prepareShellImport(const Bench& bench) {
  const auto ask = [&](const QStringList& commands) {
    return QString::fromUtf8(outputOf("sqlite3", QStringList{bench.databasePath()} + commands));
  };
  QStringList commands{"PRAGMA page_size = " + ask({"PRAGMA page_size"}), "BEGIN"};
  for (const QString table : {"frpr", "frpe", "frni", "fr_cow"}) {
    const QString csv = '\'' + bench.scratchPath(table + ".csv") + '\'';
    const QString schema = "SELECT sql || ';' FROM sqlite_schema WHERE tbl_name = '" + table + "' AND type = '%1'";
    ask({".mode csv", ".once " + csv, "SELECT * FROM " + table});
    commands << ask({schema.arg("table")}) << ".import --csv " + csv + ' ' + table << ask({schema.arg("index")});
  }
  return commands << "COMMIT";
}

void measure(Bench& bench) {
  constexpr int fewerBulls = manyBulls / 10;
  const QString shellFile = bench.scratchPath("shell.db");
  const QStringList shellArguments = QStringList{"-bail", shellFile} + prepareShellImport(bench);
  bench.workingFolder(fewerBulls);

  // In turns, so that a busy spell of the machine weighs on all three alike: each large import stands between two of
  // the shell's, and just before a small one.
  const Timed shellImport = [&] {
    const double seconds = secondsOf([&] { outputOf("sqlite3", shellArguments); });
    QFile::remove(shellFile);
    return seconds;
  };
  std::vector<double> many, fewer;
  const Timed bothImports = [&] {
    many.push_back(secondsOf([&] { reimport(bench, manyBulls); }));
    fewer.push_back(secondsOf([&] { reimport(bench, fewerBulls); }));
    return many.back();
  };
  const double vsShell = medianRatio(bothImports, shellImport, 5);
  const auto bullsOf = [&](int provenBulls) {
    const Database database(bench.databasePath(provenBulls));
    int bulls = 0;
    for (List list : listsOf(Breed::frisona))
      bulls += database.count(bullLayout(list));
    return static_cast<double>(bulls);
  };
  bench.report("import_vs_sqlite_shell", vsShell, 0.75);
  bench.report("import_growth", medianOfRatios(many, fewer) * bullsOf(fewerBulls) / bullsOf(manyBulls), 1.3);
  bench.report("import_peak_mib", bench.peakMib("import"), 200);
}

const Area area("import", measure, [](Bench& bench) { reimport(bench, manyBulls); });

}  // namespace
}  // namespace vobrant::bench

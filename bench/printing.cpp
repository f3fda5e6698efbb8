/*
 * Measures printing a list to PDF and exporting it as a sheet, both from one view of the large
 * folder. Printing is judged by how its time grows with the number of bulls, exporting by its
 * ratio to a scan.
 */
#include "bench.h"
#include "data/catalogues.h"
#include "data/workspace.h"
#include "printing/list_export.h"
#include "printing/list_print.h"
#include "report/report_output.h"

namespace vobrant::bench {
namespace {

PrintColumns fifteenColumns(const Database& database) {
  const QStringList fields{"m_sogg", "nome_sog_c", "nascita", "centro_fa", "ilqm",  "rank",   "attend_p", "latte",
                           "gras_k", "gras_p",     "prot_k",  "prot_p",    "igt_p", "ic_mam", "ind_ap"};
  PrintColumns columns;
  // The columns come out in catalogue order, not in that of `fields`, and a name that the
  // catalogue lacks is left out.
  for (const CatalogueRow& field : readCatalogue(database, Breed::frisona)) {
    if (fields.contains(field.campo()))
      columns.push_back(printColumnOf(field.record().as(savedPrintTables(Breed::frisona).rows)));
  }
  return columns;
}

void measure(Bench& bench) {
  Workspace workspace(bench.workingFolder());
  VistaLista view(workspace.database(), List::frpr);
  view.define({.order = view.layout().tag("ilqm").keys});
  const PrintColumns columns = fifteenColumns(workspace.database());
  const auto jobOf = [&](int bulls) { return PrintJob{view.list(), "BENCH", columns, firstBullsOf(view, bulls)}; };

  const auto print = [&](int bulls) {
    // `bulls` is copied because it ends with the call to `print`, while the work runs later. The
    // job is built inside the work, so picking the bulls is timed too.
    return timed([&, bulls] {
      writePdf(listReport("reportfr", listPrint(jobOf(bulls), Language::it, {})), bench.scratchPath("list.pdf"));
    });
  };
  constexpr int fewer = 1'000;
  constexpr int more = 10'000;
  // This is the growth per bull: if ten times the bulls take 12 times as long, it is 12 * 1000 /
  // 10000 = 1.2.
  bench.report("list_print_growth", medianRatio(print(more), print(fewer), 3) * fewer / more, 1.3);

  const auto exportVsScan = [&](SheetFormat format) {
    return bench.vsScan([&, format] { exportList(jobOf(16'000), format, bench.scratchPath(".")); });
  };
  bench.report("export_vs_scan", std::max(exportVsScan(SheetFormat::biff2), exportVsScan(SheetFormat::biff5)), 5);
}

const Area area("printing", measure);

}  // namespace
}  // namespace vobrant::bench

/*
 * Drives the real program through its list screens and times opening, sorting, subsets, finding
 * and searching against a table scan. Scrolling is instead compared between a large and a small
 * folder, to show how its cost grows with the number of bulls. Several figures take the slowest of
 * a few variants, so one limit covers them all. The memory job browses the same kind of list in a
 * process of its own.
 */
#include "bench.h"
#include "ui/grid.h"

#include <QScrollBar>

namespace vobrant::bench {
namespace {

// The offered field that stands last in the record, which is the slowest to reach.
int lateCustomOrder(const Database& database) {
  const Layout& bulls = bullLayout(List::frpr);
  Catalogue offered = readCatalogue(database, Breed::frisona);
  // The result is a position among the rows left after this, in catalogue order, and serves as the
  // position to choose in `Combo2`. A field's position in the record would not do.
  std::erase_if(offered, [](const CatalogueRow& row) { return !row.isMarked("crea_pr"); });
  const auto latest =
      std::ranges::max_element(offered, {}, [&](const auto& row) { return bulls.indexOf(row.campo()); });
  return static_cast<int>(latest - offered.begin());
}

// Only the press that ends the prompt is timed.
double findVsScan(Bench& bench, Driver& program, const Work& openPrompt, const QString& text) {
  // The scan and the opening of the prompt stay outside the timed part; each run needs a new
  // prompt, since the press ends the last one.
  return bench.vsScan([&] { program.click("og02"); },
                      [&] {
                        openPrompt();
                        program.type("text1", text);
                      });
}

// Each step goes up to rows that have not been read yet.
Timed lastPages(Driver& program) {
  // The list is opened once, when the Timed is made, and each run then moves one page from where
  // the last one stopped. The bar is held by reference, so the program must outlive the Timed.
  program.openList(List::frpr);
  program.click("fine");
  QScrollBar& bar = *program.control<Grid>("Grid1").verticalScrollBar();
  return timed([&bar] {
    bar.triggerAction(QScrollBar::SliderPageStepSub);
    Driver::settle();
  });
}

void measure(Bench& bench) {
  Driver program = bench.program();
  const auto report = [&](const char* name, double vsScan, double limit = 3) { bench.report(name, vsScan, limit); };

  program.openList(List::frpr);
  report("open_list_vs_scan", bench.vsScan([&] { program.click("og05"); }, [&] { program.goHome(); }));
  report("sort_vs_scan", std::max(bench.vsScan([&] { program.choose("Combo1", "Latte kg"); }),
                                  bench.vsScan([&] { program.choose("Combo1", "Nome breve"); })));
  const int late = lateCustomOrder(program.database());
  report("custom_order_vs_scan", bench.vsScan([&] { program.choose("Combo2", late); }), 4);
  // The button is pressed twice a run, and only the second press is timed, so each timed press
  // starts from the same side of the pair.
  report("subset_vs_scan", bench.vsScan([&] { program.click("bital"); }, [&] { program.click("bital"); }));

  double slowestFind = 0;
  // Four finds on three buttons, with different texts; the slowest alone is reported.
  for (const auto& [button, text] : {std::pair{"og06", "S"}, {"og06", "ZZZ"}, {"og11", "A"}, {"og12", "12"}})
    slowestFind = std::max(slowestFind, findVsScan(
                                            bench, program, [&, name = button] { program.click(name); }, text));
  report("find_vs_scan", slowestFind);

  const auto openSearch = [&] {
    program.goHome();
    program.click("og07");
  };
  report("search_vs_scan", findVsScan(bench, program, openSearch, "12"));

  // Two new programs, so that the earlier figures leave no rows read or orders chosen in them.
  Driver many = bench.program();
  Driver few = bench.program(1'000);
  bench.report("scroll_growth", medianRatio(lastPages(many), lastPages(few), 15), 1.5);
  bench.report("browse_peak_mib", bench.peakMib("lists"), 150);
}

void browse(Bench& bench) {
  Driver program = bench.program();
  program.openList(List::frpr);
  program.choose("Combo1", "Nome breve");
  program.choose("Combo2", lateCustomOrder(program.database()));
  QScrollBar& bar = *program.control<Grid>("Grid1").verticalScrollBar();
  // Stops at every 250th value of the bar and lets the program settle, so that rows all along the
  // list are really shown.
  for (int row = 0; row < bar.maximum(); row += 250) {
    bar.setValue(row);
    Driver::settle();
  }
  program.click("bital");
}

const Area area("lists", measure, browse);

}  // namespace
}  // namespace vobrant::bench

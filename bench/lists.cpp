#include "bench.h"
#include "ui/grid.h"

#include <QScrollBar>

namespace vobrant::bench {
namespace {

// The offered field that stands last in the record, which is the slowest to reach.
int lateCustomOrder(const Database& database) {
  const Layout& bulls = bullLayout(List::frpr);
  Catalogue offered = readCatalogue(database, Breed::frisona);
  std::erase_if(offered, [](const CatalogueRow& row) { return !row.isMarked("crea_pr"); });
  const auto latest =
      std::ranges::max_element(offered, {}, [&](const auto& row) { return bulls.indexOf(row.campo()); });
  return static_cast<int>(latest - offered.begin());
}

// Only the press that ends the prompt is timed.
double findSeconds(Driver& program, const Work& openPrompt, const QString& text) {
  return medianSeconds([&] { program.click("og02"); },
                       [&] {
                         openPrompt();
                         program.type("text1", text);
                       });
}

// Each step goes up to rows that have not been read yet.
double lastPagesSeconds(Driver&& program) {
  program.openList(List::frpr);
  program.click("fine");
  QScrollBar& bar = *program.control<Grid>("Grid1").verticalScrollBar();
  const auto pageUp = [&] {
    bar.triggerAction(QScrollBar::SliderPageStepSub);
    Driver::settle();
  };
  return medianSeconds(pageUp, {}, 15);
}

void measure(Bench& bench) {
  Driver program = bench.program();
  const auto report = [&](const char* name, double seconds, double limit = 3) {
    bench.report(name, seconds / bench.scanSeconds(), limit);
  };

  program.openList(List::frpr);
  report("open_list_vs_scan", medianSeconds([&] { program.click("og05"); }, [&] { program.goHome(); }));
  report("sort_vs_scan", std::max(medianSeconds([&] { program.choose("Combo1", "Latte kg"); }),
                                  medianSeconds([&] { program.choose("Combo1", "Nome breve"); })));
  const int late = lateCustomOrder(program.database());
  report("custom_order_vs_scan", medianSeconds([&] { program.choose("Combo2", late); }), 4);
  report("subset_vs_scan", medianSeconds([&] { program.click("bital"); }, [&] { program.click("bital"); }));

  double slowestFind = 0;
  for (const auto& [button, text] : {std::pair{"og06", "S"}, {"og06", "ZZZ"}, {"og11", "A"}, {"og12", "12"}})
    slowestFind = std::max(slowestFind, findSeconds(
                                            program, [&, name = button] { program.click(name); }, text));
  report("find_vs_scan", slowestFind);

  const auto openSearch = [&] {
    program.goHome();
    program.click("og07");
  };
  report("search_vs_scan", findSeconds(program, openSearch, "12"));
  bench.report("scroll_growth", lastPagesSeconds(bench.program()) / lastPagesSeconds(bench.program(1'000)), 1.5);
  bench.report("browse_peak_mib", bench.peakMib("lists"), 150);
}

void browse(Bench& bench) {
  Driver program = bench.program();
  program.openList(List::frpr);
  program.choose("Combo1", "Nome breve");
  program.choose("Combo2", lateCustomOrder(program.database()));
  QScrollBar& bar = *program.control<Grid>("Grid1").verticalScrollBar();
  for (int row = 0; row < bar.maximum(); row += 250) {
    bar.setValue(row);
    Driver::settle();
  }
  program.click("bital");
}

const Area area("lists", measure, browse);

}  // namespace
}  // namespace vobrant::bench

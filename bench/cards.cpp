#include "bench.h"
#include "driver/driver.h"

#include <QTabWidget>

namespace vobrant::bench {
namespace {

/// The step to the next bull from the middle of the list, with the slowest of the pages in front.
double stepSeconds(Bench& bench, int bulls) {
  Driver program(bench.workingFolder(bulls));
  VistaLista view(program.database(), List::frpr);
  view.setOrder(view.layout().tag("ilqm").keys);
  view.goTo(view.size() / 2);
  program.application().wiring().openCard(view, Navigation::shown, {});

  double slowest = 0;
  auto& pages = program.control<QTabWidget>("pf");
  for (int page = 0; page < pages.count(); ++page) {
    pages.setCurrentIndex(page);
    Driver::settle();
    slowest = std::max(slowest, medianSeconds([&] { program.click("Command3"); }, {}, 41));
  }
  program.goHome();
  if (const QStringList messages = program.desktop().takeMessages(); !messages.isEmpty())
    throw Failure(messages.join(u'\n'));
  return slowest;
}

void measure(Bench& bench) {
  bench.workingFolder();
  const double few = stepSeconds(bench, 1'000);
  const double many = stepSeconds(bench, manyBulls);
  bench.report("card_step_growth", many / few, 1.5);
  bench.report("card_step_vs_scan", many / bench.scanSeconds(), 0.4);
}

const Area area("cards", measure);

}  // namespace
}  // namespace vobrant::bench

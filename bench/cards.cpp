#include "bench.h"
#include "driver/driver.h"

#include <QTabWidget>

namespace vobrant::bench {
namespace {

/// A card of the bull in the middle of the list, on which each step goes on to the next bull.
class Steps {
public:
  Steps(Bench& bench, int bulls) : m_program(bench.workingFolder(bulls)), m_view(m_program.database(), List::frpr) {
    m_view.setOrder(m_view.layout().tag("ilqm").keys);
    m_view.goTo(m_view.size() / 2);
    m_program.application().wiring().openCard(m_view, Navigation::shown, {});
  }

  QTabWidget& pages() { return m_program.control<QTabWidget>("pf"); }

  Timed onPage(int page) {
    return timed([this] { m_program.click("Command3"); },
                 [this, page] {
                   if (pages().currentIndex() != page) {
                     pages().setCurrentIndex(page);
                     Driver::settle();
                   }
                 });
  }

  void close() {
    m_program.goHome();
    if (const QStringList messages = m_program.desktop().takeMessages(); !messages.isEmpty())
      throw Failure(messages.join(u'\n'));
  }

private:
  Driver m_program;
  VistaLista m_view;
};

// On each page, the steps are timed by turns with a scan; then, on the page with the slowest step, by turns with those
// on a card of few bulls.
void measure(Bench& bench) {
  bench.workingFolder();
  Steps many(bench, manyBulls);
  Steps few(bench, 1'000);
  double slowest = 0;
  int slowestPage = 0;
  for (int page = 0; page < many.pages().count(); ++page) {
    if (const double vsScan = bench.vsScan(many.onPage(page), 41); vsScan > slowest) {
      slowest = vsScan;
      slowestPage = page;
    }
  }
  bench.report("card_step_growth", medianRatio(many.onPage(slowestPage), few.onPage(slowestPage), 41), 1.5);
  bench.report("card_step_vs_scan", slowest, 0.4);
  many.close();
  few.close();
}

const Area area("cards", measure);

}  // namespace
}  // namespace vobrant::bench

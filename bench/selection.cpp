/*
 * Times a saved filter, a custom index and the ranking preview against a scan, each as a button
 * press together with the painting that follows. The steps build on one another in a single
 * program: the filter is saved before it is chosen, and the index screen is opened before its two
 * buttons are pressed.
 */
#include "bench.h"
#include "data/saved_sets.h"
#include "driver/driver.h"

namespace vobrant::bench {
namespace {

// Saves the set under the name that `measure` later picks in `saved`. Each condition uses its
// field as its name too.
void saveThreeConditions(Database& database) {
  const SavedSetTables& tables = savedFilterTables(Breed::frisona);
  std::vector<Record> conditions;
  for (const auto& [campo, tipo2, operatore, valore] :
       {std::tuple{"latte", "", ">", "0"}, {"ind_cs", "N", ">", "95"}, {"nome_sog_l", "C", "$", "A"}}) {
    conditions.emplace_back(
        tables.rows,
        Assignments{{"nome", campo}, {"campo", campo}, {"tipo2", tipo2}, {"operatore", operatore}, {"valore", valore}});
  }
  SavedSets(database, tables).save("TRE", conditions);
}

void measure(Bench& bench) {
  Driver program(bench.workingFolder());
  const auto report = [&](const QString& name, double limit, const QString& button, const Work& prepare) {
    const Work pressAndPaint = [&] {
      program.click(button);
      // repaint draws at once instead of queueing, so the painting falls within the timed part.
      program.application().window().repaint();
    };
    bench.report(name, bench.vsScan(pressAndPaint, prepare), limit);
  };

  saveThreeConditions(program.database());
  program.openList(List::frpr);
  report("filter_vs_scan", 4, "i03", [&] {
    program.click("og08");
    program.choose("saved", "TRE");
  });

  // The browser would show the proven bulls alone; these figures are for the whole list.
  VistaLista all(program.database(), List::frpr);
  all.setOrder(all.layout().tag("ilqm").keys);
  program.application().wiring().openCustomIndex(all, {});
  program.type("AL", "1");
  report("custom_index_vs_scan", 10, "og01", {});
  // At the first run no preview is open yet; at later ones the last preview is closed first,
  // untimed.
  report("ranking_preview_vs_scan", 25, "og03", [&] {
    if (program.top().objectName() == "anteprima")
      program.click("exit");
  });

  program.goHome();
  // A message shown on the way would mean that the presses did not do the plain work, so it ends
  // the area with a Failure.
  if (const QStringList messages = program.desktop().takeMessages(); !messages.isEmpty())
    throw Failure(messages.join(u'\n'));
}

const Area area("selection", measure);

}  // namespace
}  // namespace vobrant::bench

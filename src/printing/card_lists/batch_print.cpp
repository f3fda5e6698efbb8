#include "printing/card_lists/batch_print.h"

#include "base/failure.h"
#include "cards/bruna/batch_card.h"
#include "cards/card_report.h"
#include "report/report_printing.h"
#include "ui/wait_cursor.h"

namespace vobrant {
namespace {

// What prints is what the user has seen ticked: after another copy's import the ticks are first shown as carried.
std::vector<Record> tickedBulls(const Database& database, VistaLista& view, Ticks& ticks) {
  std::vector<Record> bulls;
  const bool isAsShown = view.readAsShown([&] {
    ticks.carry();
    std::vector<RowId> ids;
    view.forEach({"m_sogg"}, {}, [&](const Record& bull) {
      if (ticks.contains(bull))
        ids.push_back(bull.id());
    });
    bulls = database.rowsById(view.layout(), ids);
  });
  if (!isAsShown)
    throw Failure("Archivi aggiornati da altro utente: controllare le spunte e ripetere la stampa");
  return bulls;
}

void printEach(Shell& shell, VistaLista& view, Ticks& ticks) {
  const WaitCursor waiting;
  const cards::Card card = cards::bruna::batchCard(view.list());
  const cards::CardSources sources(shell.workspace, view.list(), view.definition().subset);
  const std::vector<Record> bulls = tickedBulls(shell.workspace.database(), view, ticks);
  // Without a default printer not one card is sent, and the failure names no bull.
  if (!bulls.empty())
    requireDefaultPrinter(shell.desktop);
  for (const Record& bull : bulls) {
    try {
      printOnDefaultPrinter(shell.desktop, cards::cardReport(card, sources, shell.pictures, {bull}));
    } catch (const Failure& failure) {
      throw Failure(failure.message() + "\nStampa interrotta al toro " + bull.trimmed("nome_sog_c"));
    }
  }
}

}  // namespace

void tickAll(VistaLista& view, Ticks& ticks, bool isTicked) {
  ticks.setAll(isTicked);
  view.first();
}

void printTicked(Shell& shell, VistaLista& view, Ticks& ticks) {
  try {
    printEach(shell, view, ticks);
  } catch (const Failure& failure) {
    // The first bull is current after every press, also after one that failed.
    try {
      view.first();
    } catch (const Failure& alsoFailed) {
      throw Failure(failure.message() + "\n" + alsoFailed.message());
    }
    throw;
  }
  view.first();
}

}  // namespace vobrant

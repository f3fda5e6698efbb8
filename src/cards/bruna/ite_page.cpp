/*
 * Offers the page p4, whose chart of the ITE components opens in a window of its own.
 */
#include "cards/bruna/ite_breakdown.h"
#include "cards/bruna/pages.h"

namespace vobrant::cards::bruna {
namespace {

// Runs for the bull it is handed, so texts, figure and chart are taken from the same record. The
// page and its button both name this function and therefore open the same window.
CardWindow graficob(const Bull& bull) {
  const Dictionary& texts = bull.texts();
  return {
      .name = "graficob",
      .caption = codeAndName(bull, "nome_sog_c"),
      .title = withoutAccessMark(label("p04", "Contributo degli elementi costituenti l'ITE").text(texts)),
      .figureLabel = label("o06", "I.T.E.").text(texts),
      .figure = bull.record.shown("ilqm", bull.formats(), Mask{"###,###"}),
      .contents = {iteChart(bull, ChartFor::screen)},
      .manner = CardWindow::Manner::covering,
      .rewindsCard = true,
  };
}

}  // namespace

Page itePage() {
  return {.name = "p4",
          .caption = label("p04", "Scomposizione ITE"),
          .content = ChartButton{{"grafico", fixed("grafico"), "graph_4.ico", graficob}},
          .opens = graficob};
}

}  // namespace vobrant::cards::bruna

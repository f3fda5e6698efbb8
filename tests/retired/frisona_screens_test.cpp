/*
 * Opens retired frisona windows in the running program and reads back what they show. The first
 * test puts a view of one pedigree bull behind the pedigree window and follows names in its family
 * tree. The second builds two chart windows straight from a Bull, without a view, and joins the
 * label and caption of the bars into one string to compare.
 */
#include "cards/view/window_screen.h"
#include "retired/contribution_charts.h"
#include "retired/toro_frpe.h"
#include "support/program_test.h"
#include "ui/chart_view.h"

namespace vobrant::cards {
namespace {

using RetiredFrisonaScreens = ProgramTest;

TEST_F(RetiredFrisonaScreens, ThePedigreeWindowSeeksProvenSiresAloneAndSaysNothing) {
  addBull(List::frpr, {{"m_sogg", "SIRE"}, {"nome_sog_c", "ARGO"}, {"genomica", "G"}, {"ilqm", 2100}, {"latte", 900}});
  addBull(List::frni, {{"m_sogg", "GRANDSIRE"}});
  addBull(List::frpe, {{"vm", "V"},
                       {"data_av", QDate(2018, 3, 1)},
                       {"m_padre", "SIRE"},
                       {"nome_pad_c", "ARGO"},
                       {"m_padre_m", "GRANDSIRE"}});
  VistaLista view(database(), List::frpe);
  view.define({});
  shell().screens.open(toro_frpe(shell(), view));
  settle();

  EXPECT_EQ(top().caption(), "Form1");
  EXPECT_EQ(text("vm"), "V");
  EXPECT_EQ(text("data_av"), "01-03-2018");
  EXPECT_EQ(text("tree_nome_pad_c"), "ARGO");
  // GRANDSIRE stands in frni, not in the proven list, so the first two clicks must open no other
  // bull. The name of SIRE comes last because the ilqm read below belongs to the bull that this
  // click opens.
  for (const char* name : {"tree_nome_pma_c", "tree_nome_mad_l", "tree_nome_pad_c"})
    click(name);
  EXPECT_EQ(text("ilqm"), "2100");
  for (const char* absent : {"pm", "ma", "latte", "i03"})
    EXPECT_EQ(top().findChild<QWidget*>(absent), nullptr) << absent;
  click("i01");
}

TEST_F(RetiredFrisonaScreens, TheChartsKeepTheDaughtersApartFromTheirDams) {
  const CardSources sources(workspace(), List::frpr);
  // A relative's bar is its figure times its weight: 801 * 0.25 = 200.25 shows as 200, and 100 *
  // -0.6 gives -60. Agg.Anno is what the relatives leave of the bull's own 1000: 1000 - 840.25 =
  // 159.75, shown as 160.
  const Bull bull = Bull::of(sources, Record(bullLayout(List::frpr), {{"latte", 1000},
                                                                      {"cp_latte", 801},
                                                                      {"cm_latte", 400},
                                                                      {"cf_latte", 500},
                                                                      {"ca_latte", 100},
                                                                      {"peso_pa", 0.25},
                                                                      {"peso_ma", 0.25},
                                                                      {"peso_fi", 1.2},
                                                                      {"peso_ac", -0.6}}));
  const auto& milk = frisona::productionTraits[0];
  const std::pair<CardWindow, QString> cases[] = {
      {grafico(milk, bull, "Latte"),
       "Toro 1000, Padre 200, Madre 100, Media Figli/e 600, Media Madri Figli/e -60, Agg.Anno 160"},
      {grafico2(milk, bull, "Latte"),
       "Padre+Madre 300, Padre 200, Madre 100, Madri+Figli/e 540, Media Figli/e 600, Madri Figli/e -60"},
  };
  for (const auto& [window, expected] : cases) {
    shell().screens.open(std::make_unique<WindowScreen>(shell(), window));
    QStringList bars;
    for (const ChartView* view : top().findChildren<ChartView*>()) {
      for (const ChartBar& bar : view->chart().bars)
        bars << bar.label + ' ' + bar.caption;
    }
    EXPECT_EQ(bars.join(", "), expected);
    EXPECT_EQ(top().size(), application().window().size());
  }
}

}  // namespace
}  // namespace vobrant::cards

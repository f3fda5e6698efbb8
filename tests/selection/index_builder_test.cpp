/*
 * Drives the two custom-index screens with typed weights and button clicks, then checks the grid,
 * the messages, the report and the saved ranking. The fixture puts the same four bulls in both
 * lists; `open` defines a view over one list and hands it to the screen, and `stored` reads the
 * work table through a second Workspace on the same folder. In these tests og01 computes, og02
 * asks for the card, og03 shows the report and og04 leaves. The screen is given the fixture's
 * `view` by reference, so the tests leave it before they replace that view.
 */
#include "selection/index_builder.h"

#include "report/page_view.h"
#include "sample/sample.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "ui/grid.h"

namespace vobrant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IndexBuilders : public ProgramTest {
protected:
  IndexBuilders() {
    // ALBA and CIELO tie on `ilqm`, so the view's order must decide between them, while BORA has
    // the lowest `ilqm` but more milk and moves ahead once AL counts.
    for (const auto& [name, official, milk] :
         {std::tuple{"ALBA", 900, 0}, {"BORA", 700, 2000}, {"CIELO", 900, 1000}, {"FUORI", 1000, 3000}}) {
      for (List list : {List::frpr, List::brpr})
        addBull(list, {{"m_sogg", name}, {"nome_sog_c", name}, {"ilqm", official}, {"latte", milk}});
    }
  }
  // A destructor body runs before the members are destroyed, so `view` still exists during
  // goHome().
  ~IndexBuilders() override { goHome(); }

  // FUORI has the highest `ilqm` and the most milk, so it would show up at the top if a screen
  // ignored the filter.
  void open(List list, const Condition& filter = !where("m_sogg").is("FUORI")) {
    view.emplace(database(), list);
    view->define({.filter = filter, .order = {descending("nome_sog_c")}});
    application().wiring().openCustomIndex(*view, {});
    settle();
  }

  QStringList stored(const CustomIndex& index) {
    QStringList names;
    for (const Record& row : Workspace(folder()).database().rows(index.workTable, {.order = {ascending("prog")}}))
      names << row.text("prog") + row.text("nome");
    return names;
  }

  int currentRow() { return control<Grid>("Grid1").currentIndex().row(); }

  std::optional<VistaLista> view;
};

TEST_F(IndexBuilders, RankTheViewAndKeepTheLastRanking) {
  for (const CustomIndex& index : {customPft(), customIte()}) {
    open(index.list);
    EXPECT_FALSE(isUsable("og02") || isUsable("og03"));
    type("AL", "0,5");
    click("og01");
    EXPECT_THAT(cells("Grid1", 1), ElementsAre("BORA", "CIELO", "ALBA"));
    EXPECT_EQ(control("AL").property("value"), 0.5);
    EXPECT_EQ(text("n"), "3");

    click("Undo");
    // Undo changes the weights but not the work table, which holds the old ranking until og01 runs
    // again.
    EXPECT_THAT(stored(index), ElementsAre("1BORA", "2CIELO", "3ALBA"));
    click("og01");
    EXPECT_THAT(cells("Grid1", 2), ElementsAre("900", "900", "700"));
    click("og04");
    // The ranking outlives the screen. CIELO precedes ALBA at 900 each because the view sorts
    // names in descending order.
    EXPECT_THAT(stored(index), ElementsAre("1CIELO", "2ALBA", "3BORA"));

    open(index.list);
    // Opening the screen again empties the table, even before anything is computed.
    EXPECT_THAT(stored(index), IsEmpty());
    click("og04");
  }
}

// A click on Elabora leaves the focus in the weight just typed; the keyboard still reaches the button and presses it.
TEST_F(IndexBuilders, TheKeyboardReachesAndPressesElabora) {
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    open(List::frpr);
    type("AL", "0,5");
    // The limit of 40 ends the loop if Tab never reaches the button, and the assertion below then
    // reports it.
    for (int tabs = 0; tabs < 40 && application().window().focusWidget() != &control("og01"); ++tabs)
      press(Qt::Key_Tab);
    ASSERT_EQ(application().window().focusWidget(), &control("og01")) << key;
    press(key);
    EXPECT_THAT(cells("Grid1", 1), ElementsAre("BORA", "CIELO", "ALBA")) << key;
    click("og04");
  }
}

TEST_F(IndexBuilders, RankWhatAFilterHasLeftInTheBrowser) {
  loadSample(workspace(), Breed::bruna, 60);
  const int expected = database().count(bullLayout(List::brpr), where("kcas").is("BB") && where("prot_p").isAbove(0));
  // Without this check, an empty sample would let the comparison pass with nothing ranked.
  ASSERT_GT(expected, 0);
  openList(List::brpr);
  click("og08");
  choose("saved", "DA FORMAGGIO");
  click("i03");
  EXPECT_THAT(top().caption(), HasText("Filtro: DA FORMAGGIO"));
  click("og17");
  click("og01");
  EXPECT_EQ(cells("Grid1").size(), expected);
  click("og02");
  EXPECT_THAT(screenNames(), ElementsAre("titolo", "brpr", "crea_ite", "brpr_dati"));
}

TEST_F(IndexBuilders, WeightsThatFormNoIndexKeepTheRanking) {
  open(List::brpr);
  click("og01");
  type("AP", "-6");
  click("og01");
  // The refused weights leave both the grid and the three saved rows as the first computation made
  // them.
  EXPECT_THAT(desktop().takeMessages(), ElementsAre(HasText("somma dei pesi")));
  EXPECT_THAT(cells("Grid1", 1), ElementsAre("CIELO", "ALBA", "BORA"));
  EXPECT_EQ(stored(customIte()).size(), 3);
  EXPECT_EQ(text("n"), "3");
}

TEST_F(IndexBuilders, NavigationStopsAtTheEnds) {
  open(List::frpr);
  // Moving down is tried before there are any rows; after og01 the grid must still start at row 0.
  click("giu");
  click("og01");
  for (const auto& [button, row] :
       {std::pair{"su", 0}, {"giu", 1}, {"fine", 2}, {"giu", 2}, {"su", 1}, {"inizio", 0}}) {
    click(button);
    EXPECT_EQ(currentRow(), row) << button;
  }
}

TEST_F(IndexBuilders, AskForTheCardOfTheCurrentRow) {
  struct CardWatcher : Wiring {
    using Wiring::Wiring;
    void openCard(VistaLista& view, Navigation navigation, Then then) override {
      asked << view.current()->text("m_sogg") + (navigation == Navigation::shown ? " with arrows" : "");
      // Calling `then` at once acts as if the card had been closed immediately, so the test goes
      // on without a real card.
      then();
    }
    QStringList asked;
  } opener(shell());

  for (List list : {List::frpr, List::brpr}) {
    view.emplace(database(), list);
    // With no filter FUORI comes first with 1000 and ALBA second with 900, so one step down lands
    // on ALBA. The view must have been moved to that bull by the time openCard reads it.
    view->define({});
    opener.openCustomIndex(*view, {});
    click("og01");
    click("giu");
    click("og02");
    EXPECT_EQ(currentRow(), 1);
    click("og04");
  }
  EXPECT_THAT(opener.asked, ElementsAre("ALBA", "ALBA with arrows"));
}

TEST_F(IndexBuilders, ReportEveryBullWithTheWeightsOfTheComputation) {
  database().transaction([this] {
    for (int bull = 1; bull <= 150; ++bull)
      addBull(List::brpr, {{"nome_sog_c", QString("TORO%1X").arg(bull)}, {"latte", -bull * 10}});
  });
  open(List::brpr);
  type("AL", "7.3");
  click("og01");
  // This weight is typed but never computed, so the report must still print 7.3.
  type("AL", "9.9");
  click("fine");
  click("og03");

  const Pdf pdf = pdfOf(control<PageView>("pages").report());
  ASSERT_GT(pdf.pages.size(), 1);
  for (const QString& page : pdf.pages) {
    for (const char* repeated : {"dati non ufficiali", "N.ITE", "7.3"})
      EXPECT_THAT(page, HasText(repeated));
  }
  for (int bull = 1; bull <= 150; ++bull)
    EXPECT_EQ(pdf.words().count(QString(" %1 TORO%2X ").arg(bull + 3).arg(bull)), 1) << bull;
  EXPECT_THAT(QString(pdf.pages.back()).remove(u' '), HasText(QString("%1/%1").arg(pdf.pages.size())));
  click("exit");
  EXPECT_EQ(currentRow(), 0);
}

TEST_F(IndexBuilders, AnEmptyViewHasNoCardAndAnEmptyReport) {
  open(List::frpr, where("latte").is(1));
  click("og01");
  click("og02");
  EXPECT_EQ(top().objectName(), "crea_ilqm2");
  click("og03");
  EXPECT_EQ(control<PageView>("pages").report().pageCount(), 1);
}

TEST_F(IndexBuilders, AnotherCopyCannotTakeTheWorkTable) {
  open(List::frpr);
  click("og01");
  Workspace other(folder());
  // The open screen holds the work table, so a second Ranking is refused in its constructor and
  // the rows stay; once og04 has closed the screen, the same call succeeds.
  EXPECT_THAT(failureOf([&] { Ranking(other, customPft()); }), HasText("Altro utente"));
  EXPECT_EQ(stored(customPft()).size(), 3);
  click("og04");
  EXPECT_EQ(failureOf([&] { Ranking(other, customPft()); }), "");
}

}  // namespace
}  // namespace vobrant

#include "cups_server.h"
#include "data/catalogues.h"
#include "lists/record_grid.h"
#include "support/pdf.h"
#include "support/program_test.h"

namespace vobrant {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CheckListTest : public ProgramTest {
protected:
  /// ALBA, BORA, CIELO and DUNA, placed 1 to 4 and milking 1100 to 1400 kg; FUORI, placed nowhere, 1000 kg.
  void addBulls(List list) {
    database().remove(bullLayout(list));
    for (const auto& [name, place] : {std::pair{"CIELO", 3}, {"FUORI", 0}, {"DUNA", 4}, {"ALBA", 1}, {"BORA", 2}}) {
      addBull(list, {{"m_sogg", QString("IT%1").arg(place)},
                     {"nome_sog_c", name},
                     {"nome_sog_l", name},
                     {"n_ilq", place},
                     {"latte", 1000 + 100 * place},
                     {"orig_p", "EXT"},
                     {"igt_p", "  112"}});
    }
  }

  /// On a view of ALBA, BORA, CIELO and DUNA, in that order and standing on BORA; FUORI is filtered out.
  void open(List list) {
    addBulls(list);
    m_view.emplace(database(), list);
    m_view->define({.filter = where("n_ilq").isAbove(0), .order = {ascending("n_ilq")}});
    m_view->goTo(1);
    reopen();
  }

  void reopen() {
    context() = {.cTitolo = "Tori", .cFiltro = "Filtro: X", .numerotori = 4, .cTrova = "AL"};
    application().wiring().openCardPrinting(*m_view, {});
    settle();
  }

  ListContext& context() { return application().wiring().context(); }
  const RecordModel& rows() { return control<RecordGrid>("grid1").records(); }
  QString header(int column) { return rows().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); }
  QString current() { return m_view->current()->text("nome_sog_c"); }
  QString names(const QString& grid) {
    const GridColumns& columns = control<RecordGrid>(grid).records().columns();
    const auto place = std::ranges::find(columns, QString("nome_sog_c"), &GridColumn::field) - columns.begin();
    return cells(grid, static_cast<int>(place)).join(' ');
  }

  /// The short names of the ticked bulls, as the grid shows them.
  QStringList ticked() {
    const GridColumns& columns = rows().columns();
    const int name =
        static_cast<int>(std::ranges::find(columns, QString("nome_sog_c"), &GridColumn::field) - columns.begin());
    QStringList names;
    for (int row = 0; row < rows().rowCount(); ++row) {
      if (rows().index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
        names << rows().index(row, name).data().toString().trimmed();
    }
    return names;
  }

  static QStringList textsOf(const QStringList& jobs) {
    QStringList texts;
    for (const QString& job : jobs)
      texts << readPdf(job).words();
    return texts;
  }

  QStringList print() {
    click("Command5");
    return textsOf(std::exchange(desktop().printed, {}));
  }

  void TearDown() override {
    goHome();
    ProgramTest::TearDown();
  }

  std::optional<VistaLista> m_view;
};

TEST_F(CheckListTest, TicksCoverTheViewOutliveAPrintAndEndWithTheScreen) {
  for (const List list : listsOf(Breed::bruna)) {
    open(list);
    EXPECT_EQ(current(), "BORA");
    click("Command8");
    EXPECT_EQ(current(), "ALBA");
    clickCell("grid1", 0, 0);
    clickCell("grid1", 2, 0);
    EXPECT_EQ(current(), "CIELO");
    EXPECT_THAT(print(), ElementsAre(HasText("BORA"), HasText("DUNA")));
    EXPECT_EQ(current(), "ALBA");
    EXPECT_EQ(print().size(), 2);
    click("Command7");
    EXPECT_THAT(print(), IsEmpty());

    click("Command8");
    click("fine");
    click("og10");
    EXPECT_EQ(current(), "ALBA");
    reopen();
    EXPECT_THAT(print(), IsEmpty());
    click("og10");
  }
}

// A release may give one code to two bulls: here DUNA shares the code of CIELO, who is stored before him, and ALBA that
// of FUORI, who is stored before her but is not in the view.
TEST_F(CheckListTest, ATickHoldsItsRowWhileTheReleaseIsTheSame) {
  for (const List list : listsOf(Breed::bruna)) {
    open(list);
    database().update(bullLayout(list), {{"m_sogg", "IT3"}}, where("nome_sog_c").is("DUNA"));
    database().update(bullLayout(list), {{"m_sogg", "IT1"}}, where("nome_sog_c").is("FUORI"));
    m_view->first();
    clickCell("grid1", 3, 0);
    EXPECT_THAT(ticked(), ElementsAre("DUNA")) << nameOf(list);
    EXPECT_THAT(print(), ElementsAre(AllOf(HasText("DUNA"), Not(HasText("CIELO"))))) << nameOf(list);

    // After another import a tick passes to the first bull of its code in the view, and goes with its code.
    clickCell("grid1", 0, 0);
    clickCell("grid1", 1, 0);
    database().update(bullLayout(list), {{"m_sogg", "IT9"}}, where("nome_sog_c").is("BORA"));
    m_view->first();
    EXPECT_THAT(ticked(), ElementsAre("ALBA", "CIELO")) << nameOf(list) << ", after another release";
    EXPECT_THAT(print(), ElementsAre(HasText("ALBA"), AllOf(HasText("CIELO"), Not(HasText("DUNA"))))) << nameOf(list);
    click("og10");
  }
}

// Another copy imports while the list is open. What the user does next was aimed at the release in sight, so it only
// shows the new one, with the ticks carried into it: a print then prints what is shown.
TEST_F(CheckListTest, AnImportByAnotherCopyIsShownBeforeAClickAKeyOrAPrintActsOnIt) {
  struct Case {
    const char* way;
    std::function<void()> act;
    const char* current;
    QStringList told;
  };
  const QString refusal = "stop: Archivi aggiornati da altro utente: controllare le spunte e ripetere la stampa";
  // A print makes the first bull current, also when it prints nothing.
  for (const auto& [way, act, current, told] : {Case{"a click", [this] { clickCell("grid1", 0, 0); }, "CIELO", {}},
                                                {"a key", [this] { press(Qt::Key_Space); }, "CIELO", {}},
                                                {"a double click",
                                                 [this] {
                                                   auto& grid = control<QAbstractItemView>("grid1");
                                                   doubleClickAt("grid1",
                                                                 grid.visualRect(grid.model()->index(0, 0)).center());
                                                 },
                                                 "CIELO",
                                                 {}},
                                                {"a print", [this] { click("Command5"); }, "BORA", {refusal}}}) {
    open(List::brpr);
    clickCell("grid1", 2, 0);
    ASSERT_THAT(ticked(), ElementsAre("CIELO"));
    Workspace other(folder());
    other.database().update(bullLayout(List::brpr), {{"n_ilq", 5}}, where("nome_sog_c").is("ALBA"));

    act();
    EXPECT_EQ(names("grid1"), "BORA CIELO DUNA ALBA") << way;
    EXPECT_THAT(ticked(), ElementsAre("CIELO")) << way;
    EXPECT_EQ(text("Text3"), current) << way;
    EXPECT_THAT(desktop().printed, IsEmpty()) << way;
    EXPECT_EQ(desktop().takeMessages(), told) << way;
    EXPECT_THAT(print(), ElementsAre(HasText("CIELO"))) << way;
    click("og10");
  }
}

TEST_F(CheckListTest, ProvenListHasItsOwnCaptionAndMarksTheNewBulls) {
  open(List::brpr);
  EXPECT_EQ(top().caption(), "Stampa Scheda Toro");
  click("og10");

  const QDate latest(2018, 12, 1);
  database().update(breedRecordLayout(Breed::bruna), {{"data_p", latest}});
  database().update(bullLayout(List::brpr), {{"data_1pu", latest.addDays(-30)}});
  database().update(bullLayout(List::brpr), {{"data_1pu", latest.addDays(-29)}, {"g", 20}}, where("n_ilq").is(1));
  m_view->first();
  reopen();
  EXPECT_EQ(rows().index(0, 0).data(Qt::BackgroundRole), QColor(255, 128, 128));
  EXPECT_EQ(rows().index(1, 14).data(Qt::BackgroundRole), QColor(255, 255, 128));
  EXPECT_EQ(rows().index(0, 1).data(RecordModel::pictureRole), "exclem.ico");
  click("Command4");
  EXPECT_EQ(screenNames().last(), "legenda");
}

TEST_F(CheckListTest, OtherListsShowTheListContextAndHeadEachColumnForItsField) {
  const Dictionary texts = workspace().dictionary(Breed::bruna);
  open(List::brni);
  EXPECT_EQ(top().caption(), "Tori - Filtro: X n.4");
  EXPECT_EQ(cells("grid1", 12).first(), "EXT");
  EXPECT_THAT((QStringList{header(0), header(12), header(14)}),
              ElementsAre(texts.text("brprg04"), texts.text("brpro01"), texts.text("brprg15")));
  click("og10");

  open(List::brpe);
  EXPECT_EQ(cells("grid1", 12).first().trimmed(), "112");
  EXPECT_EQ(header(14), texts.text("brpr_datio04"));
}

TEST_F(CheckListTest, ADoubleClickOnAFigureOpensTheCardAndComesBackToThatBull) {
  for (const auto& [list, inertColumn] : {std::pair{List::brpr, 1}, {List::brpe, 14}, {List::brni, 14}}) {
    open(list);
    doubleClickCell("grid1", 2, 0);
    doubleClickCell("grid1", 2, inertColumn);
    doubleClickCell("grid1", 2, 5);
    EXPECT_THAT(screenNames().mid(1), ElementsAre(nameOf(list) + "_check", nameOf(list) + "_dati"));
    click("fine");
    top().dismiss();
    settle();
    EXPECT_EQ(current(), "CIELO");

    // DUNA now shares the code of CIELO, who is stored before him.
    database().update(bullLayout(list), {{"m_sogg", "IT3"}}, where("nome_sog_c").is("DUNA"));
    m_view->first();
    doubleClickCell("grid1", 3, 5);
    ASSERT_EQ(screenNames().size(), 3);
    click("su");
    top().dismiss();
    settle();
    EXPECT_EQ(current(), "DUNA");
    click("og10");
  }
}

// A grid nearly always ends on a row that its bottom cuts. A press there acts on the bull under the pointer, in the
// browser as in the card-printing lists, whose first column holds the ticks, and leaves the row where it is.
TEST_F(CheckListTest, APressOnTheCutLastRowActsOnTheBullUnderThePointer) {
  struct Case {
    List list;
    bool isBrowser;
  };
  for (const auto& [list, isBrowser] :
       {Case{List::brpr, true}, {List::brpr, false}, {List::brpe, false}, {List::brni, false}}) {
    database().remove(bullLayout(list));
    for (int place = 1; place <= 60; ++place) {
      addBull(list, {{"m_sogg", QString("IT%1").arg(place)},
                     {"nome_sog_c", QString("TORO%1").arg(place, 2, 10, QChar(u'0'))},
                     {"n_ilq", place}});
    }
    if (isBrowser) {
      application().wiring().openBrowser(list);
      settle();
    } else {
      m_view.emplace(database(), list);
      m_view->define({.order = {ascending("n_ilq")}});
      reopen();
    }
    const QString grid = isBrowser ? "Grid1" : "grid1";
    const QString screen = top().objectName();
    const auto& rows = control<RecordGrid>(grid);
    const auto nameAt = [&](QPoint place) { return names(grid).split(' ').at(rows.indexAt(place).row()); };

    const QPoint inFirstColumn = inCutRow(grid);
    const int row = rows.indexAt(inFirstColumn).row();
    const QString pressed = nameAt(inFirstColumn);
    clickAt(grid, inFirstColumn);
    EXPECT_EQ(text("Text3"), pressed) << screen;
    EXPECT_EQ(rows.selectionModel()->selectedRows().value(0).row(), row) << screen;

    const QPoint onAFigure = inCutRow(grid, 5);
    const QString doubleClicked = nameAt(onAFigure);
    doubleClickAt(grid, onAFigure);
    EXPECT_EQ(screenNames().last(), nameOf(list) + "_dati") << screen;
    if (screenNames().last() != screen) {
      top().dismiss();
      settle();
    }
    EXPECT_EQ(text("Text3"), doubleClicked) << screen;

    // An unsteady hand does not drag: a click that shakes into the row above stays on the row that it pressed.
    const QPoint shaky = inCutRow(grid, 5);
    const QPoint nearTheTop(shaky.x(), rows.visualRect(rows.indexAt(shaky)).top() + 1);
    const QString kept = nameAt(nearTheTop);
    clickAt(grid, nearTheTop, {0, -3});
    EXPECT_EQ(text("Text3"), kept) << screen;
    if (!isBrowser) {
      EXPECT_THAT(print(), ElementsAre(HasText(pressed))) << screen;
    }
    goHome();
  }
}

// A filter names itself and counts its bulls in the browser's caption, and a find narrows the view under it. The
// card-printing list shows that view and leaves it, and the caption, as they were.
TEST_F(CheckListTest, TheBrowserKeepsItsFilterCountAndViewAndComesBackOnItsFirstBull) {
  const Catalogue catalogue = readCatalogue(database(), Breed::bruna);
  const int milk = static_cast<int>(std::ranges::find(catalogue, "latte", &CatalogueRow::campo) - catalogue.begin());
  const auto find = [this](const char* button, const char* sought) {
    click(button);
    type("text1", sought);
    click("og02");
  };
  struct Case {
    List list;
    std::function<void()> find;
    const char* view;
  };
  for (const auto& [list, findAfterTheFilter, view] : {Case{List::brpr, [] {}, "BORA CIELO DUNA"},
                                                       {List::brpe, [&] { find("og06", "C"); }, "CIELO"},
                                                       {List::brni, [&] { find("og12", "IT4"); }, "DUNA"}}) {
    addBulls(list);
    goHome();
    application().wiring().openBrowser(list);
    settle();
    click("og08");
    doubleClickCell("catalogue", milk);
    click("greater");
    write("1150");
    type("title", "alti");
    click("i03");
    findAfterTheFilter();
    const QString caption = top().caption();
    ASSERT_THAT(caption, HasText(" - Filtro: ALTI n.3")) << nameOf(list);
    const QString sought = context().cTrova;
    click("fine");

    click("og16");
    EXPECT_EQ(names("grid1"), view) << nameOf(list);
    EXPECT_EQ(top().caption(), list == List::brpr ? "Stampa Scheda Toro" : caption);
    click("og10");
    EXPECT_EQ(top().caption(), caption);
    EXPECT_EQ(context().cTrova, sought) << nameOf(list);
    EXPECT_EQ(names("Grid1"), view) << nameOf(list);
    EXPECT_EQ(control<RecordGrid>("Grid1").currentIndex().row(), 0) << nameOf(list);
  }
}

TEST_F(CheckListTest, AnEmptyViewIsNoError) {
  open(List::brpr);
  m_view->setFilter(where("n_ilq").isAbove(9));
  for (const char* button : {"Command8", "Command5", "Command7", "fine", "og10"})
    click(button);
  EXPECT_THAT(desktop().printed, IsEmpty());
  EXPECT_EQ(screenNames().size(), 1);
}

TEST_F(CheckListTest, ARealPrintServerGetsOneJobForEachBullAndItsRefusalsAreTold) {
  const CupsServer server;
  desktop().printsForReal = true;
  open(List::brpr);
  database().update(bullLayout(List::brpr), {{"disp_seme", "***"}}, where("nome_sog_c").is("CIELO"));
  m_view->first();
  for (const int row : {3, 0, 2})
    clickCell("grid1", row, 0);
  click("Command5");
  const auto hasSemen = HasText(workspace().dictionary(Breed::bruna).text("brpr_datids1"));
  EXPECT_THAT(textsOf(server.jobs()),
              ElementsAre(AllOf(HasText("ALBA"), Not(hasSemen)), AllOf(HasText("CIELO"), hasSemen),
                          AllOf(HasText("DUNA"), Not(hasSemen))));

  server.rejectJobs();
  click("fine");
  click("Command5");
  EXPECT_EQ(current(), "ALBA");
  server.dropDefault();
  click("Command5");
  EXPECT_EQ(server.jobs().size(), 3);
  server.removeQueue();
  click("Command5");
  const QString noDefault = "stop: Impossibile stampare: nessuna stampante predefinita";
  EXPECT_THAT(desktop().takeMessages(),
              ElementsAre("stop: Stampa non riuscita su stalla\nStampa interrotta al toro ALBA", noDefault, noDefault));
}

}  // namespace
}  // namespace vobrant

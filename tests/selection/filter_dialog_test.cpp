/*
 * Drives the filter dialog as a user would, through clicks, keys and typed text, and checks what
 * it does to the view, the list context and the saved filters. A test stores its bulls, calls
 * open() for a list, adds conditions from the catalogue and then runs, saves, deletes or leaves.
 * The dialog works on the view that the fixture holds, so that view must outlive the screens.
 * Several tests compare breeds, whose rules for deleting and for missing values differ.
 */
#include "data/catalogues.h"
#include "data/saved_sets.h"
#include "sample/sample.h"
#include "support/program_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace vobrant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FilterDialogs : public ProgramTest {
protected:
  // Closes the screens while the view still exists; the members are destroyed after this body has
  // run.
  ~FilterDialogs() override { goHome(); }

  // May be called repeatedly. The old dialog is closed before emplace() destroys the view it works
  // on. The view starts with a filter that keeps just the bulls with latte 100, so a test can tell
  // whether running the dialog replaced it, and with a subset that must stay in force.
  void open(List list) {
    goHome();
    view.emplace(database(), list);
    view->define(
        {.subset = !where("m_sogg").is("HIDDEN"), .filter = where("latte").is(100), .order = {descending("latte")}});
    application().wiring().openFilter(*view, {});
    settle();
  }

  // Gives the row of a field in the catalogue. An unknown field yields the number of rows, one
  // past the last. An empty name finds the first row that stands for no field.
  int placeOf(const QString& campo) {
    const Catalogue catalogue = readCatalogue(database(), breedOf(view->list()));
    return static_cast<int>(std::ranges::find(catalogue, campo, &CatalogueRow::campo) - catalogue.begin());
  }

  // A double click adds one condition, also where a single one would do.
  void add(const QString& campo, const QString& button, const QString& value) {
    // The new condition becomes the current one, so the button and the typed value that follow
    // apply to it.
    doubleClickCell("catalogue", placeOf(campo));
    click(button);
    write(value);
  }

  void saveAs(const QString& title) {
    type("title", title);
    click("i01");
  }

  void deleteAnswering(bool answer) {
    // The answer has to be waiting before the click, because the question is asked while the click
    // is handled.
    desktop().confirmations = {answer};
    click("i02");
  }

  // Stores a filter as if it came with the program. The number 1 ties the head to its row, which
  // has a field but no operator or value.
  void deliver(Breed breed) {
    const SavedSetTables& tables = savedFilterTables(breed);
    database().insert(Record(tables.heads, {{"num", 1}, {"titolo", "FORNITO"}}));
    database().insert(Record(tables.rows, {{"num", 1}, {"nome", "Latte"}, {"campo", "latte"}}));
  }

  size_t savedCount(Breed breed) { return SavedSets(database(), savedFilterTables(breed)).heads().size(); }
  ListContext& context() { return application().wiring().context(); }

  std::optional<VistaLista> view;
};

TEST_F(FilterDialogs, RunReplacesTheFilterWithinTheSubset) {
  for (const auto& [code, milk] : {std::pair{"A", 100}, {"B", 900}, {"C", 950}, {"D", 2000}, {"HIDDEN", 920}})
    addBull(List::frpe, {{"m_sogg", code}, {"latte", milk}, {"nome_sog_l", "DEL MONTE"}});
  open(List::frpe);
  // With no condition chosen an operator has nothing to act on, and a catalogue row without a
  // field adds nothing.
  click("greater");
  doubleClickCell("catalogue", placeOf(""));
  EXPECT_THAT(cells("chosen"), IsEmpty());

  add("latte", "greater", "800");
  add("ilqm", "different", "0");
  add("latte", "less", "1000");
  add("nome_sog_l", "og03", "l mo");
  EXPECT_THAT(cells("chosen", 1), ElementsAre(">", "#", "<", "$"));
  // A double click on a chosen condition removes it, here the one on ilqm.
  doubleClickCell("chosen", 1);
  EXPECT_THAT(cells("chosen", 2), ElementsAre("800", "1000", "L MO"));
  type("title", " medi ");
  click("i03");

  EXPECT_THAT(screenNames(), ElementsAre("titolo"));
  EXPECT_EQ(context().cFiltro, "Filtro: MEDI");
  // Between 800 and 1000 lie B with 900, C with 950 and HIDDEN with 920, which the subset still
  // keeps out. The descending order puts C first.
  EXPECT_EQ(context().numerotori, 2);
  EXPECT_EQ(view->current()->text("m_sogg"), "C");

  open(List::frpe);
  // Running without conditions clears the old filter as well, so all four bulls of the subset
  // return.
  click("i03");
  EXPECT_EQ(context().cFiltro, "");
  EXPECT_EQ(context().numerotori, 4);
}

TEST_F(FilterDialogs, AnUnsoundConditionOrTheExitLeavesTheViewAlone) {
  addBull(List::frpr, {{"latte", 100}});
  addBull(List::frpr, {{"latte", 200}});
  context().cFiltro = "Filtro: PRIMA";
  workspace().setFormats(Formats::of(Language::en));
  open(List::frpr);
  add("latte", "greater", "molto");
  saveAs("dopo");
  click("i03");
  // Saving and running give one message between them, which names the condition by its operator
  // and value.
  EXPECT_THAT(desktop().takeMessages(), ElementsAre(HasText("> MOLTO")));
  EXPECT_FALSE(workspace().formats().monthFirst);
  click("i04");
  // The view still has its first filter, which keeps one of the two bulls.
  EXPECT_EQ(view->size(), 1);
  EXPECT_EQ(context().cFiltro, "Filtro: PRIMA");
}

TEST_F(FilterDialogs, OffersTheCentresUntilTheUserMovesInTheCatalogue) {
  for (const char* name : {"ZETA", "Alfa Seme"})
    database().insert(Record(centreLayout(), {{"ragsoc", name}}));
  open(List::jepr);
  EXPECT_FALSE(isUsable("centres"));
  doubleClickCell("catalogue", placeOf("centro_fa"));
  // ZETA was stored first, but the centres are offered in alphabetical order, so row 0 is Alfa
  // Seme. The click fills in the value of the current condition.
  clickCell("centres", 0);
  EXPECT_THAT(cells("chosen", 1), ElementsAre("="));
  EXPECT_THAT(cells("chosen", 2), ElementsAre("Alfa Seme"));

  // A name that was picked, rather than typed, keeps its small letters.
  click("different");
  clickCell("catalogue", placeOf("latte"));
  EXPECT_THAT(cells("chosen", 2), ElementsAre("Alfa Seme"));
  EXPECT_FALSE(isUsable("centres"));
}

// The catalogue is a grid as the lists are: a press leaves its rows where they are, however long the user waits before
// the next press at the same point, and a Ctrl+click leaves the current row highlighted.
TEST_F(FilterDialogs, APressOnTheCutLastRowOfTheCatalogueLeavesItWhereItIs) {
  open(List::frpe);
  const auto& catalogue = control<QAbstractItemView>("catalogue");
  const QPoint place = inCutRow("catalogue");
  const int row = catalogue.indexAt(place).row();
  const int scrolled = catalogue.verticalScrollBar()->value();
  clickAt("catalogue", place);
  // Waits longer than a double click may take, so that the next press counts as a new single one
  // and any delayed scrolling would have happened.
  QTest::qWait(QApplication::doubleClickInterval() + 300);
  EXPECT_EQ(catalogue.verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(catalogue.indexAt(place).row(), row);

  clickAt("catalogue", place, {}, Qt::ControlModifier);
  EXPECT_EQ(catalogue.currentIndex().row(), row);
  const QModelIndexList highlighted = catalogue.selectionModel()->selectedRows();
  ASSERT_EQ(highlighted.size(), 1);
  EXPECT_EQ(highlighted.front().row(), row);
}

TEST_F(FilterDialogs, WorksFromTheKeyboard) {
  open(List::frpr);
  // Two Returns add two conditions. End moves to the second, which receives the text, and Home
  // with Delete removes the first. Escape in between must not close the dialog, since the list is
  // read afterwards.
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  control("chosen").setFocus();
  press(Qt::Key_End);
  write("it");
  press(Qt::Key_Up);
  press(Qt::Key_Escape);
  press(Qt::Key_Home);
  press(Qt::Key_Delete);
  EXPECT_THAT(cells("chosen", 2), ElementsAre("IT"));
}

TEST_F(FilterDialogs, BrunaSeeksMissingValuesAndPezzataRossaNamesInItalian) {
  addBull(List::brpr, {{"m_sogg", "A"}, {"long", "--.--"}});
  addBull(List::brpr, {{"m_sogg", "B"}, {"long", "0"}});
  open(List::brpr);
  clickCell("catalogue", placeOf("long"));
  click("missing");
  // The button writes a sign that stands for a missing value. Turned into "different", it drops A
  // with its dashes, while the 0 of B counts as a value.
  EXPECT_THAT(cells("chosen", 2), ElementsAre("§"));
  click("different");
  click("i03");
  EXPECT_EQ(view->size(), 1);
  EXPECT_EQ(view->current()->text("m_sogg"), "B");

  storeLanguage(database(), Language::en);
  open(List::prpe);
  clickCell("catalogue", placeOf("latte"));
  EXPECT_THAT(cells("catalogue")[placeOf("latte")], HasText("Milk"));
  EXPECT_THAT(cells("chosen"), ElementsAre(HasText("Latte")));
}

TEST_F(FilterDialogs, SavedFiltersOutliveARestartAndAnImport) {
  open(List::jepe);
  EXPECT_FALSE(isUsable("i01"));
  add("latte", "greater", "500");
  add("nascita", "less", "01/02/2015");
  saveAs("miei");
  goHome();
  // Loading a new sample replaces the bulls but must leave the saved filters in place.
  loadSample(workspace(), Breed::frisona, 20);

  Driver restarted(folder());
  VistaLista frisona(restarted.database(), List::frpr);
  restarted.application().wiring().openFilter(frisona, {});
  // This extra condition shows that choosing a saved filter replaces the conditions and does not
  // add to them. The filter was saved from a jersey list and is found from a frisona one.
  restarted.doubleClickCell("catalogue", 1);
  restarted.choose("saved", "MIEI");
  EXPECT_EQ(restarted.text("title"), "MIEI");
  EXPECT_THAT(restarted.cells("chosen", 1), ElementsAre(">", "<"));
  EXPECT_THAT(restarted.cells("chosen", 2), ElementsAre("500", "01/02/2015"));
  // The local view is destroyed before the driver, so the screens that use it have to close first.
  restarted.goHome();
}

TEST_F(FilterDialogs, FrisonaDeletesOnlyTheUsersCurrentFilter) {
  deliver(Breed::frisona);
  open(List::frpr);
  type("title", "FORNITO");
  EXPECT_TRUE(isUsable("i01"));
  EXPECT_FALSE(isUsable("i02"));  // A title alone names no saved filter.
  choose("saved", "FORNITO");
  deleteAnswering(true);
  EXPECT_THAT(desktop().takeMessages(),
              ElementsAre("confirm: Cancello Filtro FORNITO", "inform: Questo Filtro non può essere cancellato"));

  saveAs("mio");
  saveAs("mio");
  deleteAnswering(false);
  // Saving twice under one title makes two filters, which with the delivered one gives 3. Deleting
  // takes away the current one and leaves its namesake.
  EXPECT_EQ(savedCount(Breed::frisona), 3);
  deleteAnswering(true);
  EXPECT_THAT(desktop().takeMessages(), testing::Each("confirm: Cancello Filtro MIO"));
  EXPECT_EQ(savedCount(Breed::frisona), 2);
  EXPECT_FALSE(isUsable("i02"));
  EXPECT_EQ(text("saved"), "");
  // For frisona the conditions stay in the dialog after the filter is deleted; for the breeds
  // tested next they are cleared.
  EXPECT_THAT(cells("chosen"), ElementsAre("Latte"));
  type("title", "ALTRO");
  EXPECT_FALSE(isUsable("i02"));
}

TEST_F(FilterDialogs, BrunaAndPezzataRossaDeleteTheChosenFilterEvenIfDelivered) {
  for (const List list : {List::brni, List::prpe}) {
    deliver(breedOf(list));
    open(list);
    type("title", "FORNITO");
    EXPECT_FALSE(isUsable("i02"));

    choose("saved", 0);
    type("title", "");
    EXPECT_FALSE(isUsable("i02"));
    // A new title does not change which filter is meant: the question still names FORNITO. An
    // empty title, however, blocks deleting.
    type("title", "ALTRO");
    deleteAnswering(true);
    EXPECT_THAT(desktop().takeMessages(), ElementsAre("confirm: Cancello Filtro FORNITO"));
    EXPECT_EQ(savedCount(breedOf(list)), 0);
    EXPECT_THAT(cells("chosen"), IsEmpty());
    EXPECT_FALSE(isUsable("i02"));
  }
}

TEST_F(FilterDialogs, AFilterThatAnotherCopyDeletedDoesNotLoadAsEmpty) {
  deliver(Breed::bruna);
  open(List::brpr);
  // Empties the table of heads behind the dialog's back, while its list still offers the title.
  database().remove(savedFilterTables(Breed::bruna).heads);
  choose("saved", 0);
  EXPECT_THAT(desktop().takeMessages(), ElementsAre(HasText("stop: \"FORNITO\"")));
  EXPECT_EQ(text("title"), "");
}

TEST_F(FilterDialogs, DeletingAFilterThatAnotherCopyDeletedSaysSoAndKeepsTheConditions) {
  deliver(Breed::bruna);
  open(List::brpr);
  choose("saved", 0);
  database().remove(savedFilterTables(Breed::bruna).heads);
  deleteAnswering(true);
  EXPECT_THAT(desktop().takeMessages(), ElementsAre("confirm: Cancello Filtro FORNITO",
                                                    "stop: \"FORNITO\" è stato cancellato da un altro utente"));
  EXPECT_THAT(cells("chosen"), ElementsAre("Latte"));
  EXPECT_EQ(text("title"), "FORNITO");
  EXPECT_FALSE(isUsable("i02"));  // Nothing is left to delete.
}

}  // namespace
}  // namespace vobrant

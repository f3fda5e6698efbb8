/*
 * Drives the print dialog through its buttons and grids, then reads back the PDF, spreadsheet or
 * saved layout that results. Each test starts with open(), which seeds the bulls and opens the
 * dialog on a filtered, sorted view; pick() then adds columns, and print() or a button turns them
 * into output. The view belongs to the fixture and is replaced by the next open(), so a dialog has
 * to be closed before another one is opened, as the tests that open several do.
 */
#include "data/catalogues.h"
#include "data/saved_sets.h"
#include "read_sheet.h"
#include "support/pdf.h"
#include "support/program_test.h"

#include <QSpinBox>

namespace vobrant {
namespace {

using testing::ElementsAre;
using testing::Not;

class PrintDialogTest : public ProgramTest {
protected:
  /// On a view of ALBA, BORA and CIELO, in that order, from which a fourth bull is filtered out.
  void open(List list) {
    database().remove(bullLayout(list));
    // FUORI is the one that the filter drops, since -5 is not above 0. CIELO goes in first, so the
    // order ALBA 1100, BORA 900, CIELO 300 can only come from the view's sorting.
    for (const auto& [name, milk] : {std::pair{"CIELO", 300}, {"FUORI", -5}, {"ALBA", 1100}, {"BORA", 900}})
      addBull(list, {{"m_sogg", name}, {"nome_sog_c", name}, {"latte", milk}});
    m_view.emplace(database(), list);
    m_view->define({.filter = where("latte").isAbove(0), .order = {descending("latte")}});
    application().wiring().context() = {.cTitolo = "Tori"};
    application().wiring().openPrint(*m_view, {});
    settle();
  }

  // The grid shows Italian names and not field names, so the field is looked up in the database's
  // catalogue and its name is then searched for among the cells. A field that the catalogue lacks
  // fails the test.
  void pick(const QString& field) {
    for (const CatalogueRow& row : readCatalogue(database(), breedOf(m_view->list()))) {
      if (row.campo() == field)
        return doubleClickCell("catalogue", static_cast<int>(cells("catalogue").indexOf(row.name(Language::it))));
    }
    FAIL() << field;
  }

  QStringList usableButtons() {
    QStringList names;
    for (const char* name : {"i01", "i02", "i03", "i04", "i05", "i06"}) {
      // Presence is checked first, so that isUsable() is asked only about buttons that this
      // breed's dialog has.
      if (top().findChild<QWidget*>(name) && isUsable(name))
        names << name;
    }
    return names;
  }

  Pdf print() {
    // The answer to the printer dialog must be queued before the click that raises it. The new job
    // is the last in `printed`, so a test can print several times.
    desktop().printerChoices << true;
    click("i04");
    return readPdf(desktop().printed.last());
  }

  SavedSets layouts(Breed breed) { return {database(), savedPrintTables(breed)}; }

  void TearDown() override {
    // Screens are left here because m_view is destroyed only after TearDown(), so it still exists
    // while they close.
    goHome();
    ProgramTest::TearDown();
  }

  std::optional<VistaLista> m_view;
};

TEST_F(PrintDialogTest, ButtonsFollowTheTitleAndTheColumns) {
  open(List::frpr);
  EXPECT_EQ(top().caption(), "Tori - ");
  doubleClickCell("catalogue", 0);  // A heading.
  EXPECT_THAT(usableButtons(), ElementsAre("i05"));
  pick("latte");
  // The same field may be chosen twice: the first double-click below leaves one column, and the
  // later one leaves none.
  pick("latte");
  doubleClickCell("chosen", 0);
  EXPECT_THAT(usableButtons(), ElementsAre("i03", "i04", "i05", "i06"));
  type("title", "latte");
  EXPECT_THAT(usableButtons(), ElementsAre("i01", "i03", "i04", "i05", "i06"));  // No layout to delete yet.
  click("i01");
  doubleClickCell("chosen", 0);
  // Saving (i01) and deleting (i02) stay usable without columns, while preview, print and export
  // (i03, i04, i06) need at least one.
  EXPECT_THAT(usableButtons(), ElementsAre("i01", "i02", "i05"));
}

TEST_F(PrintDialogTest, PrintsTheFirstBullsOfTheViewInEachKind) {
  open(List::jepe);
  pick("nome_sog_c");
  pick("latte");
  clickCell("chosen", 1, 2);
  // The second column's heading is overwritten with markup, which has to reach the paper as plain
  // characters.
  type("cell", "<b>Kg");
  type("title", " i migliori");
  control<QSpinBox>("count").setValue(2);

  const Pdf withAverages = print();
  EXPECT_THAT(withAverages.words(), HasText("I MIGLIORI"));
  EXPECT_THAT(withAverages.words(), HasText("<b>Kg 1 ALBA 1.100 2 BORA 900 Media 2 Tori IQJ 0"));
  // The average covers the printed bulls only: (1100 + 900) / 2 = 1000. With CIELO it would be
  // 767.
  EXPECT_THAT(withAverages.words(), HasText("Latte 1.000"));
  EXPECT_EQ(m_view->current()->text("m_sogg"), "CIELO");

  // More than the view holds, so the job ends after CIELO, the third bull.
  control<QSpinBox>("count").setValue(35);
  click("option2");
  EXPECT_THAT(print().words(), testing::AllOf(HasText("3 CIELO 300"), Not(HasText("Media")), Not(HasText("FUORI"))));
  click("option3");
  const Pdf landscape = print();
  EXPECT_EQ(landscape.pageSize, QSize(297, 210));
  EXPECT_THAT(landscape.words(), HasText("Media 3 Tori"));

  click("i03");
  EXPECT_EQ(screenNames().last(), "anteprima");
}

TEST_F(PrintDialogTest, ExportsInTheBreedsFormatOrSaysWhyNot) {
  const QTemporaryDir chosen;
  open(List::frpr);
  pick("nome_sog_c");
  type("title", "a/b c");
  control<QSpinBox>("count").setValue(2);
  // Answers for two exports: a folder that exists, then one that does not and so leads to the
  // message.
  desktop().folders = {chosen.path(), chosen.filePath("gone")};
  click("i06");
  // The file is named after the title in capitals, with the slash and the blank turned into
  // underscores.
  const SheetOnDisk sheet = readSheet(chosen.filePath("A_B_C.xls"));
  EXPECT_EQ(sheet.version, FREEXL_BIFF_VER_2);
  EXPECT_THAT(sheet.rows, testing::ContainerEq(decltype(sheet.rows){{"nome_sog_c"}, {"ALBA"}, {"BORA"}}));
  click("i06");
  EXPECT_THAT(desktop().takeMessages(), ElementsAre(HasText("stop: Impossibile scrivere")));
  click("i05");

  open(List::brni);
  pick("latte");
  // No folder is chosen this time, and the sheet is found in the workspace. Without a title its
  // name is just the extension.
  desktop().folders = {std::nullopt};
  click("i06");
  EXPECT_EQ(readSheet(workspace().pathOf(".xls")).version, FREEXL_BIFF_VER_5);
  // Each time where the last sheet went, unless that folder is gone.
  EXPECT_EQ(desktop().folderStarts, (QStringList{workspace().folder(), chosen.path(), workspace().folder()}));
}

TEST_F(PrintDialogTest, ALayoutSavedOnFrisonaLoadsOnJerseyAndNamesTheFieldThatItLacks) {
  Record column(savedPrintTables(Breed::frisona).rows, {{"nome", "Taglia"}, {"campo", "taglia"}, {"dim", 5}});
  open(List::frpr);
  pick("latte");
  type("title", "mia");
  click("i01");
  click("i05");
  // The last member tells the user's own layouts from supplied ones, which have false and cannot
  // be deleted.
  EXPECT_THAT(layouts(Breed::frisona).heads(), ElementsAre(SavedSet{2, "MIA", true}));
  layouts(Breed::frisona).save("ALTRA", {column});

  open(List::jepr);
  choose("saved", "MIA");
  EXPECT_THAT(print().words(), HasText("1 1.100 2 900 3 300"));
  choose("saved", "ALTRA");
  click("i03");
  EXPECT_THAT(desktop().takeMessages(), ElementsAre("stop: La colonna \"Taglia\" (taglia) non esiste in questa lista"));
}

TEST_F(PrintDialogTest, DeletesOnlyTheUsersLayoutsAndClosesOnlyForFrisonaAndJersey) {
  for (const List list : {List::frpr, List::brpe, List::prpr}) {
    database().insert(Record(savedPrintTables(breedOf(list)).heads, {{"num", 1}, {"titolo", "FORNITA"}}));
    open(list);
    pick("latte");
    type("title", "mia");
    desktop().confirmations = {true, true};
    // This asks about FORNITA although the title already reads "mia", because MIA is not saved
    // yet. After i01 the same button asks about MIA.
    click("i02");
    click("i01");
    click("i02");
    EXPECT_THAT(desktop().takeMessages(),
                ElementsAre("confirm: Cancello Stampa FORNITA", "inform: Questa Stampa non può essere cancellata",
                            "confirm: Cancello Stampa MIA"));
    EXPECT_THAT(layouts(breedOf(list)).heads(), ElementsAre(SavedSet{1, "FORNITA", false}));
    if (list != List::frpr) {
      EXPECT_THAT(usableButtons(), ElementsAre("i05"));
      click("i05");
    }
    EXPECT_EQ(screenNames().size(), 1);
  }
}

TEST_F(PrintDialogTest, OffersTheCatalogueInItsBrowsersOrderAndOnlyBrunaPicksAHeading) {
  for (const Breed breed : {Breed::bruna, Breed::pezzataRossa}) {
    database().remove(catalogueLayout(breed));
    // The heading is inserted first but has the higher prog, so the first cell shown tells whether
    // a list is sorted by prog (Latte) or not (Titolo).
    database().insert(Record(catalogueLayout(breed), {{"prog", 2}, {"it", "Titolo"}}));
    database().insert(Record(catalogueLayout(breed), {{"prog", 1}, {"it", "Latte"}, {"campo", "latte"}}));
  }
  database().update(catalogueLayout(Breed::bruna), {{"stampa", "S"}});
  for (const auto& [list, first, picked] :
       {std::tuple{List::brpr, "Latte", 1}, {List::brni, "Titolo", 1}, {List::prpr, "Titolo", 0}}) {
    open(list);
    EXPECT_EQ(cells("catalogue").first(), first);
    doubleClickCell("catalogue", 0);
    EXPECT_EQ(cells("chosen").size(), picked);
    click("i05");
  }
}

TEST_F(PrintDialogTest, BrunaOffersOnlyMarkedFieldsAndPezzataRossaNoKindsOrExport) {
  database().update(catalogueLayout(Breed::bruna), {{"stampa", ""}}, !where("campo").is("latte"));
  open(List::brpr);
  EXPECT_EQ(cells("catalogue").size(), 1);
  click("i05");

  open(List::prpe);
  pick("latte");
  EXPECT_THAT(usableButtons(), ElementsAre("i03", "i04", "i05"));
  EXPECT_FALSE(top().findChild<QWidget*>("option1"));
  // (1100 + 900 + 300) / 3 = 766.67, printed as 767.
  EXPECT_THAT(print().words(), HasText("Media 3 Tori IDA 0 Rank Latte kg 767"));
}

}  // namespace
}  // namespace vobrant

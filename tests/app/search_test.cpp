/*
 * Checks the search for bulls: the lists it covers, the order and cells of its hits, and the card
 * that command1 opens. The tests store bulls in three lists of a breed, and search() then drives
 * the program from the main screen to the result. The caption gives the trimmed text and the
 * number of hits, as in "77 = 3", and so serves as the check on both.
 */
#include "support/program_test.h"

namespace vobrant {
namespace {

// Takes any driver, so that a second copy of the program can search the same folder with the same
// steps. The list is stored first, since og07 depends on the current one.
void search(Driver& program, List current, const QString& text) {
  storeList(program.database(), current, GenomicMode::proven);
  program.goHome();
  program.click("og07");
  program.type("text1", text);
  program.click("og02");
}

class Search : public ProgramTest {
protected:
  void addBulls(List proven, List pedigree, List third) {
    database().remove(breedRecordLayout(breedOf(proven)));
    database().insert(Record(breedRecordLayout(breedOf(proven)),
                             {{"attivo", true}, {"r1", "Riga"}, {"pe_it", "Giovani"}, {"per_it", "2018"}}));
    // Here 77 stands in the name, in the next bull and the pedigree bull in the code. The bull of
    // the third list has it as well but must not be found.
    addBull(proven, {{"m_sogg", "IT1"}, {"nome_sog_l", "SENZA DATA 77"}});
    addBull(proven, {{"m_sogg", "IT772"}, {"nascita", QDate(2010, 5, 1)}, {"ilqm", 3100}, {"rank", "99"}});
    addBull(proven, {{"m_sogg", "IT3"}, {"nome_sog_l", "ALTRO"}});
    addBull(pedigree, {{"m_sogg", "IT477"}, {"nascita", QDate(2017, 1, 1)}});
    addBull(third, {{"m_sogg", "IT775"}});
  }
};

TEST_F(Search, ListsProvenAndPedigreeBullsYoungestFirstWhateverAnotherCopySeeks) {
  addBulls(List::brpr, List::brpe, List::brni);
  search(*this, List::brni, " 77 ");
  // The second copy searches before the first one's hits are read, which would show up if the two
  // shared their results.
  Driver other(folder());
  search(other, List::brni, "altro");
  EXPECT_EQ(other.top().caption(), "ALTRO = 1");

  EXPECT_EQ(top().objectName(), "cercatoro");
  EXPECT_EQ(top().caption(), "77 = 3");
  // Births in 2017 and 2010 come first, and the bull without a date comes last.
  EXPECT_EQ(cells("grid1", 0), (QStringList{"IT477", "IT772", "IT1"}));
  EXPECT_EQ(cells("grid1", 5), (QStringList{"", "99", ""}));
  EXPECT_FALSE(top().findChild<QWidget*>("command1"));
}

TEST_F(Search, OpensTheCardOfAFrisonaBullThatIsStillInItsList) {
  addBulls(List::frpr, List::frpe, List::frni);
  search(*this, List::frpr, "77");
  EXPECT_EQ(cells("grid1", 5), (QStringList{"0", "3.100", "0"}));
  // No row was chosen, so the card is that of the first hit, the pedigree bull.
  click("command1");
  EXPECT_EQ(top().objectName(), "frpe_dati");
  EXPECT_EQ(top().caption(), "Riga - Giovani - 2018");
  top().dismiss();

  // With its bull gone from the list, the button opens nothing and the result stays in front.
  database().remove(bullLayout(List::frpe));
  click("command1");
  EXPECT_EQ(top().caption(), "77 = 3");

  // The percent sign is sought as plain text and not as a wildcard, so it finds nothing.
  search(*this, List::frpr, "%");
  click("command1");
  EXPECT_EQ(top().caption(), "% = 0");
  // Blanks alone start no search, and no result window appears.
  search(*this, List::frpr, "  ");
  EXPECT_EQ(top().objectName(), "titolo");
}

// A release may give one code to two bulls, here PRIMO and SECONDO, who is the elder and stored after him.
TEST_F(Search, OpensTheCardOfTheRowChosenWhileTheReleaseIsTheSame) {
  addBulls(List::frpr, List::frpe, List::frni);
  database().update(bullLayout(List::frpr), {{"nome_sog_l", "PRIMO"}}, where("m_sogg").is("IT772"));
  addBull(List::frpr, {{"m_sogg", "IT772"}, {"nome_sog_l", "SECONDO"}, {"nascita", QDate(2009, 5, 1)}});
  search(*this, List::frpr, "IT772");
  EXPECT_EQ(cells("grid1", 1), (QStringList{"PRIMO", "SECONDO"}));
  clickCell("grid1", 1, 1);
  click("command1");
  EXPECT_EQ(text("Text2"), "SECONDO");
  top().dismiss();
  settle();

  // A change to a bull that is not among the hits is enough to count as another release; the
  // chosen row then no longer tells the two bulls apart.
  database().update(bullLayout(List::frpr), {{"latte", 900}}, where("m_sogg").is("IT1"));
  click("command1");
  EXPECT_EQ(text("Text2"), "PRIMO") << "after another release, the first bull of the code";
}

}  // namespace
}  // namespace vobrant

/*
 * Checks the main screen and the language and list choosers that it leads to: which buttons can be
 * used, how bulls are counted, and how a pick takes effect. The tests write breed records, bulls
 * and the current list straight into the database, then go home before they read the labels. Picks
 * made in a chooser are checked on the screen or in the stored configuration.
 */
#include "support/program_test.h"

#include <QRadioButton>

namespace vobrant {
namespace {

class Home : public ProgramTest {
protected:
  void install(Breed breed, bool attivo = true) {
    // The blanks around Provati must not show: the counts below expect "Provati n. 4".
    Assignments texts{{"attivo", attivo}, {"pr_it", " Provati "}, {"pr_en", "Proven"}, {"pe_it", "Giovani"}};
    // Not all breed layouts have the field ge_it, so it is added only where the layout knows it.
    if (breedRecordLayout(breed).has("ge_it"))
      texts.emplace_back("ge_it", "Genomici");
    database().update(breedRecordLayout(breed), texts);
  }

  void makeCurrent(List list, GenomicMode mode = GenomicMode::proven) {
    storeList(database(), list, mode);
    goHome();
  }
};

TEST_F(Home, OffersOnlyImportAndExitOnAnEmptyArchive) {
  EXPECT_EQ(text("titolo"), "ARCHIVI VUOTI");
  EXPECT_EQ(text("label6"), "Effettuare import archivi");
  for (const char* button : {"og02", "og03", "og05", "og07"})
    EXPECT_FALSE(isUsable(button)) << button;
  EXPECT_TRUE(isUsable("og04") && isUsable("og01") && isUsable("image5"));
}

TEST_F(Home, CountsEachListByItsOwnRuleEvenWhenItsBreedIsNotInstalled) {
  for (Breed breed : allBreeds)
    install(breed, false);
  // The proven line counts all four of these bulls, the genomic line two of them.
  addBull(List::frpr, {{"stato", "PG"}, {"genomica", "G"}});
  addBull(List::frpr, {{"stato", "PG"}, {"genomica", "G"}, {"data_ucg", QDate(2018, 1, 1)}});
  addBull(List::frpr, {{"stato", "IG"}, {"genomica", "G"}});
  addBull(List::frpr, {{"stato", "IG"}, {"genomica", "g"}});
  addBull(List::jepr, {{"genomica", "H"}});
  // The three states split into two proven bulls and one genomic bull, and the line for both gives
  // their sum, 3.
  for (const char* state : {"GE", "PR", "IS"})
    addBull(List::prpr, {{"stato", state}});

  using enum GenomicMode;
  // Two kinds of nothing are told apart: a line that ends after "n. " has no count at all, while
  // the jepr line writes a padded 0.
  for (const auto& [list, mode, line] : {std::tuple{List::frpr, proven, "Provati n. 4"},
                                         {List::frpr, genomic, "Genomici n. 2"},
                                         {List::frpr, both, "Provati + Genomici n. "},
                                         {List::frpe, genomic, "Giovani n. "},
                                         {List::jepr, genomic, "Genomici n.          0"},
                                         {List::prpr, proven, "Provati n. 2"},
                                         {List::prpr, genomic, "Genomici n. 1"},
                                         {List::prpr, both, "Provati + Genomici n. 3"}}) {
    makeCurrent(list, mode);
    EXPECT_EQ(text("label6"), line);
    EXPECT_EQ(isUsable("og07"), breedOf(list) == Breed::frisona) << line;
  }
}

TEST_F(Home, TakesUpTheChosenLanguageAndItsFormats) {
  install(Breed::bruna);
  // Blank records are enough for a count, and 1234 of them bring out the thousands sign, a point
  // in Italian and a comma in English.
  database().insert(std::vector(1234, Record(bullLayout(List::brpr))));
  makeCurrent(List::brpr);
  EXPECT_EQ(text("label6"), "Provati n. 1.234");

  click("og02");
  EXPECT_FALSE(isUsable("francese") || isUsable("spagnolo"));
  click("inglese");
  // The chooser itself already speaks the new language, before the main screen is shown again.
  EXPECT_EQ(text("og01"), "Choose the language");
  click("og02");
  EXPECT_EQ(text("label6"), "Proven n. 1,234");
  EXPECT_EQ(control("og01").toolTip(), "Exit");
}

TEST_F(Home, ListChooserOffersInstalledBreedsAndStoresAPickAtOnce) {
  install(Breed::pezzataRossa);
  for (const auto& [list, mode, option] : {std::tuple{List::brpr, GenomicMode::genomic, "option3"},
                                           {List::jepr, GenomicMode::genomic, "option14"},
                                           {List::jepr, GenomicMode::both, "option1"}}) {
    makeCurrent(list, mode);
    click("og03");
    EXPECT_TRUE(control<QRadioButton>(option).isChecked()) << option;
    // The stored list belongs to a breed that is not installed, so its option stands checked but
    // cannot be picked, and opening the chooser must not change the stored list.
    EXPECT_FALSE(isUsable(option));
    EXPECT_EQ(workspace().config().razza, list);
  }
  EXPECT_EQ(text("option13"), "Provati + Genomici");
  // No confirming click follows: the configuration is read straight after the pick.
  click("option13");
  EXPECT_EQ(workspace().config().razza, List::prpr);
  EXPECT_EQ(workspace().config().genomica, GenomicMode::both);
}

}  // namespace
}  // namespace vobrant

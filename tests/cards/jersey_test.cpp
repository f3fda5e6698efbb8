// What sets the two Jersey cards apart from the Frisona ones, and from each other.

#include "cards/card_test.h"
#include "support/pdf.h"

#include <QLabel>

namespace vobrant::cards {
namespace {

using testing::ElementsAre;

// Shared by the tests below, which fill the Jersey lists with bulls of their own and then read the
// open card, its pop-ups or its report values.
class JerseyCard : public CardTest {
protected:
  // False covers two cases, a panel that was never made and one that exists but is hidden. It
  // reports what is visible after the click, so a pop-up already open from an earlier click is not
  // told apart from a new one.
  bool opensPopup(const QString& nameField, const QString& popup) {
    showPage("p1");
    click("tree_" + nameField);
    const auto* panel = top().findChild<QWidget*>(popup);
    return panel && panel->isVisible();
  }

  // Takes the label out of the Jersey dictionary, so call it before the card is opened.
  void forget(const QString& key) { database().remove(dictionaryLayout(Breed::jersey), where("label").is(key)); }
};

TEST_F(JerseyCard, WordsTheHeaderAnewForEachBull) {
  addBull(List::jepr, {{"stato", "PR"}, {"attivo", "A"}, {"disp_seme", "***"}});
  addBull(List::jepr, {{"stato", "IS"}, {"disp_seme", "*"}});
  // "**x" begins like a known code for the semen but is none, so Text9 must stay blank instead of
  // taking the words of "**".
  addBull(List::jepr, {{"stato", "PG"}, {"attivo", "A"}, {"genomica", "g"}, {"cat_ge", "7K"}, {"disp_seme", "**x"}});
  for (const char* key : {"a2", "a3", "ds3"})
    forget(key);

  openCard(List::jepr);
  for (const char* expected : {"Provato|Attivo|Toro vivo", "||", "|Attivo g 7K|"}) {
    // The bars keep blank parts countable: "||" means that all three labels are empty, and the
    // third bull fills just the middle one.
    EXPECT_EQ(text("Text13") + '|' + text("Text10") + '|' + text("Text9"), expected);
    next();
  }
  // The keys are taken without being compared, so this test does not say which of the forgotten
  // ones were reported.
  takeMissingKeys();
}

TEST_F(JerseyCard, ShowsTheJerseyFiguresAndTheWeightOfAForeignProofOnly) {
  // The Frisona deviations of 1 are a decoy: read by mistake, they would shrink the range to about
  // 500 on both sides.
  addDeviations(Breed::frisona, "C", 1, 1, 1);
  addDeviations(Breed::jersey, "C", 555, 20, 15);
  for (const List list : listsOf(Breed::jersey)) {
    // At reliability 90 the milk range is 555 × √(1 − 0.90) ≈ 175.5 on either side of 500, hence
    // 324 and 676.
    addBull(list, {{"orig_p", "ITA"}, {"ilqm", 1098.7}, {"attend_p", 90}, {"latte", 500}, {"evm_l", 6520}});
    // This bull has no origin at all, which counts as foreign and brings out the weight.
    addBull(list, {{"peso_it", 35}});
    openCard(list);
    EXPECT_EQ(shown("ilqm"), "1.098.7");
    EXPECT_EQ(shown("min_latte") + ' ' + shown("max_latte"), "324 676");
    EXPECT_EQ(shown("evm_l") + '|' + shown("evm_g"), "6.520|");
    for (const bool isItalian : {true, false}) {
      EXPECT_EQ(control("peso_it").isVisible(), !isItalian);
      EXPECT_EQ(control("og47").isVisible(), !isItalian);
      EXPECT_FALSE(pages().isTabEnabled(3));
      EXPECT_EQ(pages().isTabEnabled(4), isItalian);
      next();
    }
  }
}

TEST_F(JerseyCard, NamesThePolesOfItsTwentyTraitsInRed) {
  addBull(List::jepr, {{"igt_p", -9.99}, {"di_capez", 2}});
  openCard(List::jepr);
  showPage("p3");
  // A trait's two poles stand twenty labels apart: the first has label21 and label41, the last
  // label40 and label60. So -9.99 names the left pole of the first and 2 the right pole of the
  // last, both in red, while their opposites stay blank.
  for (const auto& [name, pole] : {std::pair{"label21", "Scarso"}, {"label60", "Lunghi"}}) {
    const auto& label = control<QLabel>(name);
    EXPECT_EQ(label.text(), pole);
    EXPECT_EQ(label.palette().color(label.foregroundRole()), pureRed);
  }
  EXPECT_EQ(shown("label40") + shown("label41"), "");
}

TEST_F(JerseyCard, SeeksSiresPastTheFilterButOnlyWithinTheProvenCardsSubset) {
  // Each ancestor tries one rule: SIRE lies outside the filter, GENOMIC outside the subset, and
  // YOUNG stands in the young list alone.
  const Assignments son{{"m_sogg", "SON"}, {"m_padre", "SIRE"}, {"m_padre_m", "GENOMIC"}, {"m_padre_p", "YOUNG"}};
  addBull(List::jepr, son);
  addBull(List::jepr, {{"m_sogg", "SIRE"}, {"ilqm", 98.7}});
  addBull(List::jepr, {{"m_sogg", "GENOMIC"}, {"genomica", "G"}});
  addBull(List::jepe, son);
  addBull(List::jepe, {{"m_sogg", "YOUNG"}});

  for (const List list : listsOf(Breed::jersey)) {
    openCard(list, {.subset = where("genomica").isBlank(), .filter = where("m_sogg").is("SON")});
    ASSERT_TRUE(opensPopup("nome_pad_c", "pa"));
    EXPECT_EQ(textIn("pa", "ilqm"), "98.7");
    // GENOMIC is in the proven list but has its genomica filled. The proven card's subset
    // therefore hides him, while the young card, whose subset concerns its own list, finds him.
    EXPECT_EQ(opensPopup("nome_pma_c", "pm"), list == List::jepe);
    EXPECT_FALSE(opensPopup("nome_pap_c", "np"));
    // The proven card misses two ancestors, GENOMIC and YOUNG, and the young card just YOUNG.
    EXPECT_EQ(desktop().takeMessages(),
              QStringList(list == List::jepe ? 1 : 2, "inform: Toro non presente in archivio"));
    // The search must leave the filtered view as it was, with SON alone in it.
    EXPECT_EQ(view().size(), 1);
  }
}

TEST_F(JerseyCard, LeavesASiresRankBlankAtZeroLikeHisMilkProteinAndUdderWhereTheFrisonaSireShowsIt) {
  for (const List list : {List::jepr, List::jepe, List::frpr}) {
    addBull(list, {{"m_sogg", "SON"}, {"m_padre", "UNRANKED"}});
    addBull(list, {{"m_sogg", "BROTHER"}, {"m_padre", "RANKED"}});
  }
  // The young list gets no sires, because its card looks them up among the proven Jersey bulls.
  for (const List list : {List::jepr, List::frpr}) {
    addBull(list, {{"m_sogg", "UNRANKED"}, {"rank", " 0"}});
    addBull(list, {{"m_sogg", "RANKED"}, {"rank", "--"}, {"latte", 1234}, {"prot_k", 25}, {"ic_mam", 1.5}});
  }

  for (const auto& [list, unranked] : {std::pair{List::jepr, ""}, {List::jepe, ""}, {List::frpr, "0"}}) {
    openCard(list);
    // The first son leads to the sire without figures, the next to the ranked one. A rank of "--"
    // is no number and is shown as it stands.
    for (const QString& expected : {QString(unranked) + "|||", QString("--|1.234|25|1.50")}) {
      ASSERT_TRUE(opensPopup("nome_pad_c", "pa")) << nameOf(list);
      QStringList figures;
      for (const char* field : {"rank", "latte", "prot_k", "ic_mam"})
        figures << textIn("pa", field);
      EXPECT_EQ(figures.join('|'), expected) << nameOf(list);
      next();
    }
  }
}

TEST_F(JerseyCard, ShowsTheDamFromTheJerseyCowsWithHerIndexInTenths) {
  // The granddam's mark exists among the Frisona cows alone, so finding her would mean that the
  // card read the wrong breed's table.
  addBull(List::jepe, {{"m_madre", "DAM"}, {"m_madre_m", "FRISONA"}});
  database().insert(Record(damLayout(Breed::jersey), {{"marca", "DAM"}, {"ilqm", 56.8}}));
  database().insert(Record(damLayout(Breed::frisona), {{"marca", "FRISONA"}}));
  openCard(List::jepe);
  ASSERT_TRUE(opensPopup("nome_mad_l", "ma"));
  EXPECT_EQ(textIn("ma", "ilqm"), "56.8");
  EXPECT_FALSE(opensPopup("nome_mam_l", "mm"));
  EXPECT_THAT(desktop().takeMessages(), ElementsAre("inform: Marca non presente in archivio"));
}

TEST_F(JerseyCard, TranslatesManagementAndContributionsOnThePedigreeCardOnly) {
  storeLanguage(database(), Language::en);
  const std::pair<List, QString> cases[] = {
      {List::jepr, "Gestionale|Difficolta' Parto|Cellule Somatiche|Perc.Figlie El.||Padre|Piedi"},
      {List::jepe, "Management|Calving Difficulty|Somatic Cells|% culled|INDEX BREAKDOWN|Sire|Feet"},
  };
  // The report values and the card's own labels c01 and c28 are joined into one string, so a word
  // left in the wrong language shows up in either place.
  for (const auto& [list, expected] : cases) {
    openCard(list);
    const ReportValues values = valuesOf(list, {});
    QStringList texts;
    for (const char* name : {"p5", "cdifficolta", "ccellule", "cfiglie_e", "ccontributi"})
      texts << values.value(name).toString();
    EXPECT_EQ((texts << text("c01") << text("c28")).join(u'|'), expected);
  }
}

// The proven card's tabs "G&estionale" and "&Contributo IGV/IGT" are Italian in every language.
TEST_F(JerseyCard, KeysItsTypeTabApartFromTheItalianTabsYetHeadsTheReportAsFrisonaDoes) {
  // The Italian tabs already take E and C as their shortcut letters, so "Conformation" moves on to
  // N and "Exterieur" to X. The report heading has no shortcut.
  for (const auto& [language, tab, heading] :
       {std::tuple{Language::en, "Co&nformation", "CONFORMATION"}, {Language::de, "E&xterieur", "EXTERIEUR"}}) {
    storeLanguage(database(), language);
    openCard(List::jepr);
    EXPECT_EQ(pages().tabText(1), tab);
    EXPECT_EQ(valuesOf(List::jepr, {}).value("cmorfologia").toString(), heading);
  }
}

TEST_F(JerseyCard, StaysOpenAfterPrintingTheContributionsAndTheCalvingClass) {
  addBull(List::jepe, {{"m_sogg", "YOUNG"},
                       {"orig_p", "IT"},
                       {"clapar", "D"},
                       {"ind_dp", "93"},
                       {"disp_seme", "**"},
                       {"cp_latte", 802},
                       {"cp_gr", -30},
                       {"cp_pr", 21},
                       {"peso_pa", 0.25}});
  openCard(List::jepe);
  // One answer for each of the two prints.
  desktop().printerChoices = {true, true};
  click("i03");
  click("i03");

  EXPECT_EQ(text("Text1"), "YOUNG");
  ASSERT_EQ(desktop().printed.size(), 2);
  const QString words = readPdf(desktop().printed.back()).words();
  // The sire's share of 0.25 turns 802, -30 and 21 into 200.5, -7.5 and 5.25, printed as 201, -8
  // and 5: halves round away from zero.
  for (const char* expected : {"Padre 201 -8 5", "Difficile 93", "Morto, buona scorta di seme", "Centro F.A."})
    EXPECT_THAT(words, HasText(expected));
}

TEST_F(JerseyCard, HeadsTheCentreOnlyWhileTheCatalogueOffersItForOrdering) {
  // Blanking the mark on the row of centro_fa withdraws the field from ordering but leaves it in
  // the catalogue.
  database().update(catalogueLayout(Breed::jersey), {{"crea", ""}}, where("campo").is("centro_fa"));
  EXPECT_EQ(valuesOf(List::jepr, {}).value("ccentro").toString(), "");
}

}  // namespace
}  // namespace vobrant::cards

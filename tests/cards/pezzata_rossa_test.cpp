/*
 * Opens the Pezzata Rossa cards on bulls made for each case and checks labels, colours, bars,
 * pop-ups, charts, report values and printed words. The fixture first replaces the breed's
 * deviations with round ones, so that the expected bars and ranges can be worked out by hand.
 * Tests then open a card on their own bulls, step through them with next(), and turn to a page
 * before reading the bars on it. The profile's rule for naming poles is also tested directly,
 * without a card.
 */
#include "cards/card_test.h"
#include "cards/pezzata_rossa/type_profile.h"
#include "cards/view/bar_view.h"
#include "support/pdf.h"
#include "ui/chart_view.h"

#include <QLabel>

namespace vobrant::cards {
namespace {

using testing::ElementsAre;

// Builds a bar as the report receives it: blanks that push it to the right, then one "g" for each
// unit of length. With a count of 0 the blanks alone remain, which differs from an empty string.
QString glyphs(int count, int blanksBefore = 0) {
  return QString(blanksBefore, u' ') + QString(count, u'g');
}

class PezzataRossaCard : public CardTest {
protected:
  void SetUp() override {
    installSample(Breed::pezzataRossa);
    database().remove(deviationLayout(Breed::pezzataRossa));
    // The two classes serve different figures: C gives the ranges, such as CRLatte, and D the
    // scale of the production bars. The numbers are milk, fat and protein, in that order.
    addDeviations(Breed::pezzataRossa, "C", 500, 20, 10);
    // Three deviations fill one side of a bar, so milk reaches its end at 300 and fat and protein
    // at 30. Taking class C here would leave milk of 301 and fat of -31 uncut.
    addDeviations(Breed::pezzataRossa, "D", 100, 10, 10);
  }

  /// Opens the card on a view of just these bulls.
  void openOn(List list, const std::vector<Assignments>& bulls) {
    // Copied on purpose, as the mark that selects the bull is added to the fields. An empty list
    // of bulls gives a card without any bull.
    for (Assignments fields : bulls) {
      fields.emplace_back("centro_fa", "PROVA");
      addBull(list, fields);
    }
    openCard(list, {.subset = where("centro_fa").is("PROVA")});
  }

  // Looks on the current page alone, so call showPage first for a bar that stands elsewhere. A
  // failed ASSERT_TRUE leaves this helper but not the test that called it.
  void expectBar(const QString& name, const Bar& expected, std::optional<QColor> colour = {}) {
    const auto* view = pages().currentWidget()->findChild<BarView*>(name);
    ASSERT_TRUE(view) << name;
    EXPECT_NEAR(view->bar().left, expected.left, 1e-9) << name;
    EXPECT_NEAR(view->bar().width, expected.width, 1e-9) << name;
    EXPECT_EQ(view->bar().cut, expected.cut) << name;
    // Without an expected colour the bar's colour is compared with itself, so it is not checked.
    EXPECT_EQ(view->colour(), colour.value_or(view->colour())) << name;
  }

  // Reads the middle pixel of the box as drawn, whatever its palette says.
  QColor fillOf(const QString& box) {
    const QImage image = control(box).grab().toImage();
    return image.pixelColor(image.rect().center());
  }
  QColor inkOf(const QString& label) { return control(label).palette().color(QPalette::WindowText); }
};

TEST(PezzataRossaProfile, NamesAPoleFromTwelvePointsOn) {
  struct Case {
    double index;
    QColor name;
    Pole pole;
  };
  // Poles begin twelve points from the mean of 100, so 112 and 88 are named while 111 and 89 are
  // not. An index of 0 means no figure, not a trait a hundred points below the mean, and stays
  // white.
  for (const auto& [index, name, pole] : {Case{112, pureGreen, Pole::Right},
                                          {111, pureWhite, Pole::None},
                                          {89, pureWhite, Pole::None},
                                          {88, pureRed, Pole::Left},
                                          {0, pureWhite, Pole::None}}) {
    EXPECT_EQ(pezzata_rossa::traitLook(index).name, name) << index;
    EXPECT_EQ(pezzata_rossa::traitLook(index).pole, pole) << index;
  }
}

TEST_F(PezzataRossaCard, ColoursDefectsByTheirLastCharacterAndReportsOnlyCarriers) {
  // CFX holds both a C and an F but ends in X, so it must come out white. A lone C is its own last
  // character and marks a carrier.
  const Assignments tested{{"tp", "TPC"}, {"zd", "ZDF"}, {"bm", "CFX"}, {"b2", "C"}};
  for (const List list : {List::prpr, List::prpe}) {
    openOn(list, {tested, {}});
    EXPECT_EQ(fillOf("defectTP"), pureRed);
    EXPECT_EQ(fillOf("defectZD"), pureGreen);
    EXPECT_EQ(fillOf("defectBM"), pureWhite);
    next();
    EXPECT_EQ(fillOf("defectTP"), pureWhite);

    const ReportValues values = valuesOf(list, tested);
    QStringList codes;
    for (int number = 1; number <= 8; ++number)
      codes << values["tg" + QString::number(number)].toString();
    // A defect that is not reported still fills its place with a single space, so TP stays fourth
    // and B2 eighth.
    EXPECT_THAT(codes, ElementsAre(" ", " ", " ", "TP", " ", " ", " ", "B2"));
  }
}

TEST_F(PezzataRossaCard, ShowsAProvenBullsIndicesAtTheEndsOfTheirScales) {
  // The values sit on either side of the limits. 301 is just past milk's 300 and -30 exactly at
  // protein's end; 136 and 64 are the last indices drawn whole, 137 and 63 the first ones cut.
  openOn(List::prpr, {{{"stato", "GE"},
                       {"attend_p", 99},
                       {"latte", 301},
                       {"prot_k", -30},
                       {"igt_c", 136},
                       {"ind_mu", 137},
                       {"ind_parto", 64},
                       {"ind_cs", 63}},
                      {{"stato", "XX"}}});
  EXPECT_EQ(text("Text13"), "Toro Provato Genomicamente");
  // At reliability 99 the range is 500 × √(1 − 0.99) = 50.
  EXPECT_EQ(shown("CRLatte"), "50");
  expectBar("d_barra1", {0, 145, Cut::Right}, pureRed);
  expectBar("d_barra3", {-150, 150}, pureRed);
  // An index bar grows by 4.17 for each point away from 100, so 136 gives 36 × 4.17 = 150.12. A
  // cut bar has fixed measures instead, which differ from one bar to another.
  expectBar("igt_c", {0, 150.12});
  expectBar("ind_mu", {0, 144, Cut::Right});
  expectBar("ind_parto", {-150.12, 150.12});
  expectBar("ind_cs", {-143, 145, Cut::Left});

  next();
  EXPECT_EQ(text("Text13"), "");
  expectBar("igt_c", {});
  // Whether a zero is written or left blank depends on the field, so both kinds are tried.
  for (const auto& [field, zero] : {std::pair{"igt_c", "0"}, {"ind_parto", ""}, {"mon", "0"}, {"rh", ""}})
    EXPECT_EQ(control<QLabel>(field).text(), zero) << field;
}

TEST_F(PezzataRossaCard, ColoursAYoungBullsBarsBySideAndTurnsTheSkin) {
  openOn(List::prpe, {{{"gras_k", -31},
                       {"prot_k", 15},
                       {"taglia", 137},
                       {"musc", 63},
                       {"mammella", 100},
                       {"i_incr", 118},
                       {"ds_pelle", 1.5},
                       {"ds_sacro", 3.01}}});
  // An empty bar has a colour too: milk at zero counts as green, while an index of exactly 100
  // counts as red, as mammella shows below.
  expectBar("d_barra1", {}, pureGreen);
  expectBar("d_barra2", {-142, 144, Cut::Left}, pureRed);
  expectBar("d_barra3", {0, 75}, pureGreen);
  expectBar("taglia", {0, 144, Cut::Right}, pureGreen);
  expectBar("musc", {-151, 150, Cut::Left}, pureRed);
  expectBar("mammella", {}, pureRed);

  // Needed before the next bars, which expectBar would not find on the page shown until now.
  showPage("p3");
  expectBar("i_incr", {0, 75.06}, pureGreen);
  // Skin runs the other way: +1.5 of 3 deviations is half a side, 1.5 / 3 × 150 = 75, but drawn to
  // the left and in red. The rump at 3.01 keeps its side and is cut just past 3.
  expectBar("ds_pelle", {-75, 75}, pureRed);
  expectBar("ds_sacro", {0, 145, Cut::Right}, pureGreen);
  for (const auto& [field, value] : {std::pair{"ds_pelle", "1.50"}, {"ds_garrese", "0.00"}, {"ds_ctorace", ""}})
    EXPECT_EQ(control<QLabel>(field).text(), value) << field;
}

TEST_F(PezzataRossaCard, DrawsTheProfileAlsoUnderTheNoticeAndDatesItInTheLanguage) {
  storeLanguage(database(), Language::en);
  openOn(List::prpr, {{{"l_tronco", 88}, {"pu_capez", 112}, {"data_mo", QDate(2018, 4, 15)}}, {{"lu_groppa", 100}}});
  showPage("p3");
  EXPECT_TRUE(control("notice").isVisible());
  EXPECT_EQ(shown("data_mo"), "04/2018");
  // Names, left poles and right poles are three runs of 27 labels, so trait 7 has labels 7, 34 and
  // 61, and trait 27 has 27, 54 and 81.
  EXPECT_THAT((QStringList{shown("label7"), shown("label34"), shown("label61")}),
              ElementsAre("Body length", "Short", ""));
  EXPECT_THAT((QStringList{shown("label27"), shown("label54"), shown("label81")}),
              ElementsAre("Teat purity", "", "Clean"));
  expectBar("l_tronco", {-50.04, 50.04});

  next();
  EXPECT_FALSE(control("notice").isVisible());
  EXPECT_EQ(shown("data_mo"), "");
}

TEST_F(PezzataRossaCard, SeeksSiresAmongAllProvenBullsAndMissesOnlyTheGranddamInSilence) {
  // PADRE lacks the mark that openOn gives its bulls, so he is outside the card's subset and must
  // be found all the same.
  addBull(List::prpr, {{"m_sogg", "PADRE"}, {"stato", "GE"}, {"mammella", 117}});
  addBull(List::prpe, {{"m_sogg", "GIOVANE"}});
  for (const List list : {List::prpr, List::prpe}) {
    openOn(list, {{{"m_padre", "PADRE"}, {"m_padre_m", "GIOVANE"}, {"m_madre", "X"}, {"m_madre_m", "Y"}, {"rh", 12}}});
    showPage("p1");
    for (const char* name : {"nome_pad_c", "nome_pma_c", "nome_mad_l", "nome_mam_l"})
      click(QString("tree_") + name);

    EXPECT_EQ(textIn("pa", "mammella"), "117");
    // Four clicks bring two messages: one for GIOVANE, who is not among the proven bulls, and one
    // for the dam X. The granddam Y is missing as well but raises none.
    EXPECT_THAT(desktop().takeMessages(), ElementsAre("say: Toro non presente in archivio", "say: Not Found"));
    EXPECT_EQ(inkOf("rhShare"), pureRed);
  }
}

TEST_F(PezzataRossaCard, ChartsTheChangesOnlyWhenTheirSumIsNotZero) {
  // The stored tot_dif decides, not the changes themselves: this bull has a change of 5 but no
  // sum, and his tab stays closed.
  openOn(List::prpr, {{{"dif_nf", 5}},
                      {{"m_sogg", "IT1"},
                       {"nome_sog_c", "REX"},
                       {"tot_dif", -1},
                       {"dif_ida", 120},
                       {"dif_latte", -35},
                       {"dif_gra_p", -0.05},
                       {"dif_pro_p", 0.1},
                       {"dif_gra_kg", 1},
                       {"dif_pro_kg", 2},
                       {"dif_cel", 3},
                       {"dif_mun", 4},
                       {"dif_mus", 5},
                       {"dif_ap", 6},
                       {"dif_mam", 7},
                       {"dif_fap", 8},
                       {"dif_tag", 9},
                       {"dif_nf", 1200}}});
  EXPECT_FALSE(pages().isTabEnabled(3));
  next();
  showPage("p4");

  const std::pair<QString, QString> charts[] = {
      {"graficopr", "IDA 120, Latte -35"},
      {"graficopr2", "Gr % -0.05, Pr % 0.10"},
      {"graficopr3",
       "Gr Kg 1, Pr Kg 2, Cellule Somatiche 3, Mungibilità 4, Muscolosità 5, Arti Piedi 6, Mammella 7, "
       "Facilità Parto 8, N. Figlie 1200"},
  };
  // Each chart window is closed before the next one is opened, as top() must be the card again for
  // the next button to be found.
  for (const auto& [window, expected] : charts) {
    click("open_" + window);
    ASSERT_EQ(top().objectName(), window);
    EXPECT_EQ(top().caption(), "IT1 REX");
    QStringList bars;
    for (const ChartBar& bar : top().findChild<ChartView*>()->chart().bars)
      bars << bar.label + ' ' + bar.caption;
    EXPECT_EQ(bars.join(", "), expected);
    click("og5");
  }
}

TEST_F(PezzataRossaCard, OnNoBullLeavesTheFieldsEmptyAndShowsTheFullRanges) {
  for (const List list : {List::prpr, List::prpe}) {
    openOn(list, {});
    for (const char* field : {"ilqm", "latte", "mon", "igt_c"})
      EXPECT_EQ(control<QLabel>(field).text(), "") << field;
    // Without a bull there is no reliability to narrow the range, so the whole deviation of 500 is
    // shown.
    EXPECT_EQ(shown("CRLatte"), "500");
  }
}

TEST_F(PezzataRossaCard, HandsThePerformanceTestToTheReportAsBarStrings) {
  const ReportValues values =
      valuesOf(List::prpe, {{"igt_c", 118}, {"i_incr", 82}, {"i_taglia", 140}, {"i_muscol", 100}, {"ds_pelle", 1}});
  // The longest bar has 24 glyphs for 36 points: 118 gives 18 / 36 × 24 = 12, and 140 stops at 24.
  // Left-hand bars get blanks first so that they end at the middle; an index of 100 leaves 24
  // blanks there, a missing one an empty string.
  EXPECT_THAT(values["cBarra1"].toStringList(), ElementsAre(glyphs(12), "", glyphs(24), "", ""));
  EXPECT_THAT(values["cBarra2"].toStringList(), ElementsAre("", glyphs(12, 12), "", glyphs(0, 24), ""));
  // One of three deviations is 8 glyphs of 24, put on the left because skin is turned in the
  // report as well.
  EXPECT_EQ(values["cBarraP2"].toStringList().value(4), glyphs(8, 16));
}

TEST_F(PezzataRossaCard, PrintsEachFigureBesideItsOwnLabel) {
  storeLanguage(database(), Language::en);
  // Opens a fresh card for the one bull and answers the printer dialog once. The text comes from
  // the last print, so the second call does not read the first one's page.
  const auto printed = [this](List list, const Assignments& fields) {
    openOn(list, {fields});
    desktop().printerChoices = {true};
    click("i03");
    return readPdf(desktop().printed.back()).words();
  };
  const QString proven = printed(List::prpr, {{"taglia", 91},
                                              {"stato", "PR"},
                                              {"dw", "DWC"},
                                              {"tp", "TPF"},
                                              {"ar", "ARC"},
                                              {"pu_capez", 127},
                                              {"ind_parto", 104},
                                              {"att_dp", 77},
                                              {"ind_long", 108},
                                              {"l_2l", 7100},
                                              {"g_2l", 3.95},
                                              {"maz_af", 6543}});
  // "DW AR" has the two carriers side by side, with the tested free TP left out between them. Some
  // words stay Italian although the language is English.
  for (const char* line : {"Size 91", "Teat purity 127", "Calving ease 104 77", "Longevity 108", "2nd lact. 7,100 3.95",
                           "Herd average 6543", "Difetti genetici", "Toro Provato", "DW AR", "AI centre"})
    EXPECT_THAT(proven, HasText(line)) << line;

  const QString young = printed(List::prpe, {{"ind_mu", 95},
                                             {"ind_cs", 103},
                                             {"arti_piedi", 107},
                                             {"i_incr", 111},
                                             {"inc_pond", 1450},
                                             {"pelle", 6.5},
                                             {"ds_pelle", 1.5}});
  for (const char* line :
       {"Mungibilità 95", "Somatic Cells 103", "Feet & legs 107", "Daily gain g 111 1450", "Skin thickness 1.50 6.50"})
    EXPECT_THAT(young, HasText(line)) << line;
}

}  // namespace
}  // namespace vobrant::cards

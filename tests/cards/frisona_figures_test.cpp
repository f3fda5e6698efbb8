/*
 * Stores bulls with chosen field values and compares the derived figures on the cards and in the
 * reports with worked results. addBull puts a bull where an opened card shows it, while valuesOf
 * returns what a report would be handed. Deviations, dams and dictionary rows enter the test
 * database before the figures that depend on them are requested.
 */
#include "cards/card_test.h"
#include "cards/frisona/contributions.h"
#include "cards/view/bar_view.h"

namespace vobrant::cards {
namespace {

using FrisonaFigures = CardTest;
using Texts = std::vector<std::pair<const char*, const char*>>;

// One card steps through all the cases, so a text that outlasts its bull shows up too.
TEST_F(FrisonaFigures, AreWorkedOutAnewForEachBull) {
  // The margins are these deviations times √(1 − attend_p / 100). At 90, 555 × 0.316 = 175.5 gives
  // CRLatte 176 and the limits 1500 ± 176; fat falls to −20 − 6.3, shown as -26, and protein, left
  // unset, reaches 16 × 0.316 = 5.
  addDeviations(Breed::frisona, "C", 555, 20, 16);
  // Several cases sit on an edge. 50 at 59 percent gives 29.5, shown as 30, while 100 at 29
  // percent gives 29 and stays blank. Of 334, 333 and 333 in 1000, two shares round to 33 and the
  // third takes the remainder, 34, so that they add up to 100. A quotient needs both parts, as in
  // 333 / 37 = 9.0, and stays blank for orig_p GM although the same 25 / 4 gives 6.3 for IT.
  const std::vector<std::pair<Assignments, Texts>> cases{
      {{{"stato", "PR"}, {"attivo", "A"}, {"genomica", "G"}, {"cat_ge", "54K"}, {"disp_seme", "***"}},
       {{"Text13", "Provato"}, {"Text10", "Attivo G 54K"}, {"Text9", "Toro vivo"}}},
      {{{"stato", "PG"}, {"disp_seme", "**x"}}, {{"Text13", ""}, {"Text10", "Non attivo"}, {"Text9", ""}}},
      {{{"attend_p", 90}, {"latte", 1500}, {"gras_k", -20}},
       {{"CRLatte", "176"},
        {"min_latte", "1.324"},
        {"max_latte", "1.676"},
        {"min_grasso", "-26"},
        {"max_prot", "5"},
        {"Text9", "Seme non disponibile"}}},
      {{{"figlie_p", 50}, {"p_f180", 59}}, {{"figlie_120", "30"}}},
      {{{"figlie_p", 100}, {"p_f180", 29}}, {{"figlie_120", ""}, {"allev_p", ""}, {"ilqm", "0"}}},
      {{{"orig_p", "ITA"}, {"td_1lat", 334}, {"td_2lat", 333}, {"td_3lat", 333}, {"s_td3lat", 1000}, {"f_2_lat", 37}},
       {{"p_td1lat1", "33"},
        {"p_td2lat", "33"},
        {"p_td3lat", "34"},
        {"nmtd1", ""},
        {"nmtd2", "9.0"},
        {"m_td3lat", ""}}},
      {{{"orig_p", "IT"}, {"td_1lat", 25}, {"f_1_lat", 4}}, {{"nmtd1", "6.3"}, {"p_td1lat", ""}, {"p_td3lat", ""}}},
      {{{"orig_p", "GM"}, {"td_1lat", 25}, {"f_1_lat", 4}, {"s_td3lat", 25}},
       {{"nmtd1", ""}, {"p_td1lat1", ""}, {"p_td3lat", "0"}, {"td_1lat", "25"}}},
      {{{"fi_e_long", 25}, {"fi_long", 250}, {"ind_dp", "-----"}}, {{"PERC", "10.0"}, {"ind_dp", "-----"}}},
      {{{"fi_e_long", 25}, {"data_mo", QDate(2018, 6, 5)}}, {{"PERC", ""}, {"data_mo", " 6/2018"}, {"data_ap", ""}}},
  };
  // Cases and bulls are matched by position alone, so the card must show the bulls in the order
  // stored here: the checking loop moves both forward together.
  for (const auto& testCase : cases)
    addBull(List::frpr, testCase.first);
  openCard(List::frpr);
  for (const auto& [fields, texts] : cases) {
    for (const auto& [name, expected] : texts)
      EXPECT_EQ(text(name), expected) << name << " of bull " << *view().position();
    next();
  }
}

// The A in attivo yields no word here, whereas the proven card shows Attivo for it. English turns
// 2500 into 2,500 but leaves the state words Italian.
TEST_F(FrisonaFigures, OfTheOtherListsHaveItalianStatesAndNoActivityWord) {
  storeLanguage(database(), Language::en);
  for (const auto& [list, code, state] :
       {std::tuple{List::frpe, "AV", "attesa"}, {List::frni, "NI", "non autorizzato"}}) {
    addBull(list, {{"stato", code}, {"attivo", "A"}, {"genomica", "H"}, {"cat_ge", "HD"}, {"ilqm", 2500}});
    openCard(list);
    EXPECT_EQ(text("Text13"), state);
    EXPECT_EQ(text("Text10"), "H HD");
    EXPECT_EQ(text("ilqm"), "2,500");
  }
}

TEST_F(FrisonaFigures, HandOnLabelListsOfSixtyBlanksWhereNoKeyFillsThem) {
  for (const Breed breed : {Breed::frisona, Breed::jersey}) {
    // Keys count from 01 and lists from 0, so these leave gaps at indexes 18, 4 and 1. Labelled
    // neighbours, such as o20 at 19, show that a gap does not shift the labels after it.
    for (const char* key : {"o19", "t05", "c02"})
      database().remove(dictionaryLayout(breed), where("form").is("frpr_dati") && where("label").is(key));
  }
  const QString unfilled(60, ' ');
  // Of the cards without contribution labels, the Jersey proven card still hands on their list, unfilled.
  enum class Contributions { none, unfilled, labelled };
  struct Case {
    List list;
    qsizetype productionLabels;
    qsizetype typeLabels;
    Contributions contributions;
  };
  for (const auto& [list, productionLabels, typeLabels, contributions] :
       {Case{List::frpr, 22, 66, Contributions::labelled},
        {List::frpe, 22, 66, Contributions::none},
        {List::frni, 20, 66, Contributions::none},
        {List::jepr, 20, 60, Contributions::unfilled},
        {List::jepe, 20, 60, Contributions::labelled}}) {
    SCOPED_TRACE(nameOf(list).toStdString());
    const Dictionary& texts = CardSources(workspace(), list).texts;
    const ReportValues values = valuesOf(list, {});
    // Starts all blank and then takes the two keys that have text. The shortest lists hold 20
    // labels, just enough for index 19.
    QStringList etiprod(productionLabels, unfilled);
    etiprod[17] = texts.text("frpr_datio18");
    etiprod[19] = texts.text("frpr_datio20");
    EXPECT_EQ(values["etiprod"].toStringList(), etiprod);

    const QStringList etimorf = values["etimorf"].toStringList();
    EXPECT_EQ(etimorf.size(), typeLabels);
    EXPECT_EQ(etimorf.value(3), texts.text("frpr_datit04"));
    EXPECT_EQ(etimorf.value(4), unfilled);

    // A card without contributions gives an empty list, which sets it apart from one that hands on
    // 28 blank labels.
    QStringList eticon(contributions == Contributions::none ? 0 : 28, unfilled);
    if (contributions == Contributions::labelled) {
      for (int number = 1; number <= 28; ++number)
        eticon[number - 1] = texts.text(QString("frpr_datic%1").arg(number, 2, 10, QChar('0')));
      // Keeps the expectation independent of what the lookup returns for c02, whose row was
      // removed.
      eticon[1] = unfilled;
    }
    EXPECT_EQ(values["eticon"].toStringList(), eticon);
  }
  takeMissingKeys();
}

TEST_F(FrisonaFigures, HaveNoBarWhereTheReleaseGaveNoUnit) {
  addDeviations(Breed::frisona, "D", 0, 25, 20);
  // A second row for the same letter must not win: −15 / 20 = −0.75 comes from the first row,
  // while a unit of 1 would give −15.
  addDeviations(Breed::frisona, "D", 1, 1, 1);
  const Assignments fields{{"latte", 900}, {"gras_k", 80}, {"prot_k", -15}};
  addBull(List::frpr, fields);
  openCard(List::frpr);
  // With a unit of 0 there is nothing to divide 900 by, so the bar stays empty.
  EXPECT_EQ(control<BarView>("d_barra1").bar(), Bar{});
  // 80 / 25 = 3.2 is held at 2.90; at 50 per unit that makes a width of 145, with the right end
  // marked as cut. The negative bar below starts at −0.75 × 50 = −37.5 and has a positive width.
  EXPECT_EQ(control<BarView>("d_barra2").bar(), (Bar{0, 145, Cut::Right}));
  EXPECT_EQ(control<BarView>("d_barra3").bar(), (Bar{-37.5, 37.5}));

  // The report states lengths in units, under the same limit, and has an empty string, not a zero,
  // where the unit is 0.
  const ReportValues values = valuesOf(List::frpr, fields);
  EXPECT_EQ(values["barra"].toStringList(), (QStringList{"", "2.90", "-0.75"}));
  EXPECT_EQ(values["cBarraS1"].toStringList()[0].trimmed(), "");
  EXPECT_TRUE(values["cBarraS1"].toStringList()[1].endsWith("g g"));
}

TEST_F(FrisonaFigures, OfTheProfileLeaveNothingBehindForTheNextBull) {
  // igt_p is low enough for its bar to be cut on the left. The blank before 1.25 is dropped,
  // whereas the dashes pass unchanged.
  addBull(List::frpr, {{"igt_p", -9.99}, {"ind_ap", " 1.25"}, {"ind_apost", "-----"}, {"statura", 2}});
  addBull(List::frpr, {});
  openCard(List::frpr);
  showPage("p3");
  const auto widget = [this](const char* name) { return control("p3").findChild<QWidget*>(name); };
  const auto ink = [&](const char* name) { return widget(name)->palette().color(QPalette::WindowText); };

  for (const auto& [name, expected] : Texts{{"Text1", "-9.99"},
                                            {"labe23", "Scarso"},
                                            {"labe45", ""},
                                            {"Text3", "1.25"},
                                            {"Text11", "-----"},
                                            {"labe48", "Alta"},
                                            {"Text20", "0.00"},
                                            {"Text21", ""}})
    EXPECT_EQ(shown(name), expected) << name;
  EXPECT_EQ(ink("labe1"), pureRed);
  EXPECT_EQ(ink("Text3"), pureGreen);
  EXPECT_TRUE(widget("labe3")->font().bold());
  EXPECT_EQ(control<BarView>("igt_p").bar().cut, Cut::Left);
  EXPECT_FALSE(isUsable("Text23"));

  // The second bull has no values of its own, so a word, colour, bold font or bar still present
  // could only stem from the first.
  next();
  EXPECT_EQ(shown("labe23"), "");
  EXPECT_EQ(ink("labe1"), pureWhite);
  EXPECT_FALSE(widget("labe3")->font().bold());
  EXPECT_EQ(control<BarView>("igt_p").bar(), Bar{});
  EXPECT_TRUE(isUsable("Text23"));
}

// The residual is taken from unrounded shares: −1.25 − 0.145 − 0.125 − 0.4 − 0.35 = −2.27.
// Subtracting the rounded 0.15 and 0.13 instead would give −2.28.
TEST_F(FrisonaFigures, OfTheContributionsAreRoundedApartFromTheResidual) {
  const Assignments fields{{"arti", -1.25},     {"cp_arl", 0.29},   {"cm_arl", 0.25},   {"cf_arl", 0.8},
                           {"ca_arl", -0.7},    {"peso_pa_m", 0.5}, {"peso_ma_m", 0.5}, {"peso_fi_m", 0.5},
                           {"peso_ac_m", -0.5}, {"latte", 1000},    {"cf_latte", 1001}, {"peso_fi", 0.5}};
  const ReportValues proven = valuesOf(List::frpr, fields);
  for (const auto& [name, expected] :
       Texts{{"arl_pa", "0.15"}, {"arl_ma", "0.13"}, {"arl_ac", "0.35"}, {"anno_arl", "-2.27"}})
    EXPECT_EQ(proven[name].toString(), expected) << name;
  // The sheet merges two shares, 0.40 + 0.35 = 0.75, into one column and writes decimal commas.
  // Its rounded shares add up to −1.24, not to the −1.25 printed beside them.
  EXPECT_EQ(contributionSheet(frisona::typeTraits[2], Record(bullLayout(List::frpr), fields)),
            "\tPadre\tMadre\tFigli/e\tAgg.Anno\tToro\r\n\t 0,15\t 0,13\t 0,75\t-2,27\t-1,25");

  // 1001 × 0.5 = 500.5 shows as 501 and the remaining 499.5 as 500, so the two may exceed latte by
  // one.
  const ReportValues notEnabled = valuesOf(List::frni, fields);
  EXPECT_EQ(notEnabled["latte_fi"].toString(), "501");
  EXPECT_EQ(notEnabled["anno_latte"].toString(), "500");
}

TEST_F(FrisonaFigures, OfTheReportSumUpTheDamsAndShortenTheHeadings) {
  database().insert(Record(damLayout(Breed::frisona), {{"marca", "DAM"},
                                                       {"ilqm", 1500},
                                                       {"rank", 9},
                                                       {"latte", -320},
                                                       {"kg_prt", 12},
                                                       {"icm", 1.5},
                                                       {"nl", 2},
                                                       {"eta_parto", "03 02"},
                                                       {"kg_latte", 11907},
                                                       {"per_gra", 3.69},
                                                       {"per_pro", 3.1},
                                                       {"punti", 84},
                                                       {"am", "B+"}}));
  // m_madre matches the stored dam, but m_madre_m matches none, so the granddam's two lines shrink
  // to their opening words.
  const Assignments fields{{"m_madre", "DAM"}, {"m_madre_m", "LOST"}, {"nome_pad_c", "ARGO"}, {"ind_mu", "  102"}};
  const ReportValues values = valuesOf(List::frpe, fields);
  for (const auto& [name, expected] : Texts{{"datimadre1", "Pft 1500 Rk 9 Latte -320 Pr kg 12 ICM  1.50"},
                                            {"datimadre2", "LAT  2 03 02  11907  3.69  3.10 Val.84 B+"},
                                            {"datinonna1", "Pft"},
                                            {"datinonna2", "Lat"},
                                            {"cnome_pad_c", "ARGO ( )"},
                                            {"callev", "All."},
                                            {"cproduzione", "IGT Produzione"},
                                            {"cmorfologia", "MORFOLOGIA"},
                                            {"ccentro", "Centro F.A."}})
    EXPECT_EQ(values[name].toString(), expected) << name;
  EXPECT_EQ(values["cAltro1"].toStringList(), (QStringList{"", "", "ggg", "", "", ""}));
  // The report states the activity even for this list, whose card leaves it out.
  EXPECT_EQ(valuesOf(List::frpe, {{"stato", "AV"}, {"genomica", "G"}, {"cat_ge", "54K"}})["status"].toString(),
            "attesa · Non attivo · G 54K · Seme non disponibile");
  // Here the entry is absent altogether, not merely blank.
  EXPECT_FALSE(valuesOf(List::frni, fields).contains("datimadre1"));

  // Switched last, because the headings checked above are the Italian ones.
  storeLanguage(database(), Language::en);
  EXPECT_EQ(valuesOf(List::frpr, {})["callev"].toString(), "Herd");
}

}  // namespace
}  // namespace vobrant::cards

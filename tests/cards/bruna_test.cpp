/*
 * Checks the Bruna cards in three forms: on the screen, as values for the single report, and as
 * values for a batch. Screen tests store bulls, open a card and read its controls; valuesOf and
 * batchValuesOf prepare the report values from given fields, and some tests read the finished PDF.
 * The three forms differ in masks, labels and bars, and many tables set them side by side.
 * Dictionary texts and deviations come from the database, so a test must store or remove them
 * before it prepares values. The chart of the ITE is followed from its tab to its window and back.
 */
#include "cards/bruna/batch_card.h"
#include "cards/bruna/ite_breakdown.h"
#include "cards/bruna/type_profile.h"
#include "cards/card_test.h"
#include "cards/view/bar_view.h"
#include "support/pdf.h"
#include "ui/chart_view.h"

#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

namespace vobrant::cards::bruna {
namespace {

using testing::ElementsAre;

class BrunaCard : public CardTest {
protected:
  // The texts are kept under brpr_dati, whichever list the card belongs to. An empty code gives an
  // empty text without a lookup, so that the tables can also say that nothing is expected.
  QString word(const QString& code) {
    return code.isEmpty() ? code : workspace().dictionary(Breed::bruna).text("brpr_dati" + code);
  }

  // The bull is built from a record in memory and need not be stored; the sources still read the
  // workspace, so deviations and dictionary entries in the database count.
  ReportValues batchValuesOf(List list, const Assignments& fields) {
    const CardSources sources(workspace(), list);
    return cardValues(batchCard(list), Bull::of(sources, Record(bullLayout(list), fields)));
  }

  // Compares only the names given in the map, and says nothing about the other values.
  static void expectValues(const ReportValues& values, const std::map<QString, QString>& expected) {
    for (const auto& [name, text] : expected)
      EXPECT_EQ(values.value(name).toString(), text) << name;
  }
};

TEST(BrunaTraitLook, TurnsAtTwelveAndTwentyFourPointsAndIsBoldOnlyAboveTheBase) {
  struct Case {
    double index;
    QColor colour;
    bool isBold;
    Pole pole = Pole::None;
  };
  // The cases stand on either side of each boundary: 76 and 77, 88 and 89, 111 and 112, 123 and
  // 124. An index of 0 stays white and has no pole, although it lies 100 points below the base.
  for (const auto& [index, colour, isBold, pole] : {Case{0, pureWhite, false},
                                                    {76, pureRed, false, Pole::Left},
                                                    {77, pureGreen, false},
                                                    {88, pureGreen, false},
                                                    {89, pureWhite, false},
                                                    {100, pureWhite, false},
                                                    {111, pureWhite, true},
                                                    {112, pureGreen, true},
                                                    {123, pureGreen, true},
                                                    {124, pureRed, true, Pole::Right}})
    EXPECT_EQ(traitLook(index), (TraitLook{.name = colour, .bar = colour, .isBold = isBold, .pole = pole})) << index;
}

TEST_F(BrunaCard, TellsTypeAndStateByTheCodesOfItsList) {
  struct Case {
    List list;
    const char *stato, *attivo, *type, *state;
  };
  // A code without a meaning in its list falls back on a2 and a11, as XY does. IP keeps its type
  // but has no state, so an empty text is expected there.
  const Case cases[] = {
      {List::brpr, "PA", "S", "a1", "a7"}, {List::brpr, "PN", "N", "a2", "a8"}, {List::brpr, "IS", "S", "a1", "a9"},
      {List::brpr, "IA", "", "a2", "a10"}, {List::brpr, "IP", "S", "a1", ""},   {List::brpe, "PP", "S", "a3", "a5"},
      {List::brpe, "AV", "", "a4", "a6"},  {List::brpe, "XY", "", "a2", "a11"}, {List::brni, "GY", "", "a2", "a11"},
      {List::brni, "GA", "", "a12", "a7"}, {List::brni, "GP", "", "a3", "a5"},  {List::brni, "GV", "", "a4", "a6"},
  };
  for (const auto& [list, stato, attivo, type, state] : cases) {
    SCOPED_TRACE(stato);
    // The report of a bull without a proof reads them as his header does: state, then type.
    const QString status = list == List::brpr ? QString() : word(state) + " · " + word(type);
    expectValues(valuesOf(list, {{"stato", stato}, {"attivo", attivo}}),
                 {{"Text10", word(type)}, {"Text13", word(state)}, {"status", status}});
  }
}

TEST_F(BrunaCard, ReadsADefectOnlyFromTheFormsOfItsOwnLetter) {
  // The star form may have letters after it and the bracket form a blank before it. The same (M)
  // counts for sma but not for wea, and neither a small letter nor the bare letter is read.
  const std::array<const char*, 3> cases[] = {
      {"wea", "*TW", "tg1"},  {"wea", "*TWX", "tg1"}, {"wea", "(W*)", "tg2"}, {"sma", " (M)", "tg3"},
      {"ara", "(A*)", "tg2"}, {"sdm", "*TD", "tg1"},  {"wea", "(M)", ""},     {"wea", "(w)", ""},
      {"wea", "W", ""},       {"wea", "", ""},
  };
  for (const auto& [field, code, status] : cases)
    EXPECT_EQ(valuesOf(List::brpr, {{field, code}}).value(field + QString("_status")).toString(), word(status)) << code;
}

TEST_F(BrunaCard, DiffersBetweenProvenAndYoungBullsInDateMasksAndBars) {
  // The first set gives the range of the milk figure: 800 × √(1 - 0.75) = 400. The second divides
  // the values into bars: -400 / 400 is -1, so 50 to the left; 70 / 20 is 3.5, so a cut bar; and
  // the divisor 0 leaves the third bar empty.
  addDeviations(Breed::bruna, "C", 800, 30, 20);
  addDeviations(Breed::bruna, "D", 400, 20, 0);
  const Assignments bull{{"latte", -400},     {"gras_k", 70},
                         {"prot_k", 10},      {"attend_p", 75},
                         {"odmu", "gebv"},    {"data_1pu", QDate(2018, 4, 3)},
                         {"figlie_p", 12345}, {"data_app", QDate(2015, 2, 1)}};
  addBull(List::brpr, bull);
  addBull(List::brpe, bull);

  openCard(List::brpr);
  EXPECT_EQ(text("data_1pu"), "03-04-2018");
  EXPECT_EQ(text("CRLatte"), "400");
  EXPECT_EQ(text("figlie_p"), "12.345");
  // Zero is left blank on the proven card, whereas the young bull's card writes 0 below.
  EXPECT_EQ(text("test_day"), "");
  EXPECT_EQ(text("odmu"), "GEBV");
  EXPECT_EQ(control<BarView>("d_barra1").bar(), (Bar{-50, 51}));
  EXPECT_EQ(control<BarView>("d_barra2").bar(), (Bar{0, 145, Cut::Right}));
  EXPECT_EQ(control<BarView>("d_barra3").bar(), Bar{});

  openCard(List::brpe);
  EXPECT_EQ(pages().count(), 4);
  EXPECT_EQ(text("og3") + ' ' + text("data_app"), "In.P.P. 01-02-2015");
  EXPECT_EQ(text("figlie_p"), "12345");
  EXPECT_EQ(text("test_day"), "0");
  EXPECT_EQ(top().findChild<QWidget*>("odmu"), nullptr);
  // The same bar is 51 wide on the proven card and 50 on this one.
  EXPECT_EQ(control<BarView>("d_barra1").bar(), (Bar{-50, 50}));
}

TEST_F(BrunaCard, DrawsTheProfileAnewForEachBullAndLeavesAngularityToTheReport) {
  // Indices are stored as text of five characters; the dash in the second bull stands where there
  // is no figure.
  addBull(List::brpr, {{"statura", "  137"}, {"angol", "  130"}, {"data_mo", QDate(2018, 6, 1)}});
  addBull(List::brpr, {{"statura", "  -  "}});
  openCard(List::brpr);
  showPage("p3");
  EXPECT_EQ(control<BarView>("statura").bar(), (Bar{0, 144, Cut::Right}));
  EXPECT_EQ(shown("label43"), "Alta");
  EXPECT_EQ(shown("data_mo"), " 6/2018");
  EXPECT_FALSE(control("Text23").isVisible());
  EXPECT_EQ(top().findChild<QWidget*>("angol"), nullptr);
  // Angularity has no control on the card, yet its bar is in the report's values: 30 points of 36
  // fill 20 of the 24 columns.
  EXPECT_EQ(valuesOf(List::brpr, {{"angol", "  130"}})["cBarra1"].toStringList()[5], QString(20, u'g'));

  // The controls are used again for the next bull, so whatever the first one left, bar, caption or
  // hidden text, has to be set anew.
  next();
  EXPECT_EQ(control<BarView>("statura").bar(), Bar{});
  EXPECT_EQ(shown("Text3"), "-");
  EXPECT_EQ(shown("label43"), "");
  // A missing date is written as zeros in the mask of month and year.
  EXPECT_EQ(shown("data_mo"), " 0/   0");
  EXPECT_TRUE(control("Text23").isVisible());
}

TEST_F(BrunaCard, FindsSiresAmongAllProvenBullsAloneAndIsSilentAboutMissingCows) {
  const Assignments son{
      {"m_sogg", "SON"}, {"m_padre", "SIRE"}, {"m_padre_m", "YOUNG"}, {"m_madre", "DAM"}, {"m_madre_m", "GONE"}};
  addBull(List::brpr, son);
  addBull(List::brni, son);
  addBull(List::brpr, {{"m_sogg", "SIRE"}, {"ic_mam", "  112"}});
  // This sire stands in both lists of bulls without proof but not among the proven ones, and so
  // must count as not found.
  addBull(List::brpe, {{"m_sogg", "YOUNG"}});
  addBull(List::brni, {{"m_sogg", "YOUNG"}});
  database().insert(Record(damLayout(Breed::bruna), {{"marca", "DAM"}, {"ap", "b+"}}));

  for (const List list : {List::brpr, List::brni}) {
    // The filter leaves the card with SON alone, yet SIRE is found, because sires are sought
    // outside the card's own view.
    openCard(list, {.filter = where("m_sogg").is("SON")});
    showPage("p1");
    for (const char* box : {"tree_nome_pad_c", "tree_nome_pma_c", "tree_nome_mam_l", "tree_nome_mad_l"})
      click(box);
    EXPECT_EQ(textIn("pa", "ic_mam").trimmed(), "112");
    // Joined, the two texts give a single 0, so one of the fields is blank at zero and the other
    // is not.
    EXPECT_EQ(textIn("pa", "ilqm") + textIn("pa", "latte"), "0");
    EXPECT_EQ(textIn("ma", "ap"), "B+");
    EXPECT_EQ(top().findChild<QWidget*>("mm"), nullptr);
    // Four boxes were clicked and two parents are missing, but only the sire brings a message.
    // Taking the messages also empties them for the next list.
    EXPECT_THAT(desktop().takeMessages(), ElementsAre("say: Toro non presente in archivio"));
    EXPECT_EQ(view().size(), 1);
  }
}

TEST_F(BrunaCard, CaptionsTheUdderIndexApartFromTheUdderScoreInTheDamsPopupsInEveryLanguage) {
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    // Fetched inside the loop, after the language has been stored, so that each pass compares the
    // texts of its own language.
    const Dictionary& texts = workspace().dictionary(Breed::bruna);
    EXPECT_NE(texts.text("brprg14"), texts.text("brpr_datig15")) << codeOf(language).toStdString();
  }
}

TEST_F(BrunaCard, ChartsTheIteFromItsTabAndComesBackOnTheProductionPage) {
  // The bull is his own sire, so one stored record is enough to open the sire's popup.
  const Assignments bull{
      {"m_sogg", "IT1"}, {"nome_sog_c", "ALBO"}, {"m_padre", "IT1"}, {"ilqm", 1234}, {"itepkg", 12.5},
      {"itepp", -12.5},  {"itelm", 3},           {"iteindmu", 4},    {"itescs", 5},  {"itepf", 6}};
  addBull(List::brpr, bull);
  const CardSources sources(workspace(), List::brpr);
  const QString sheet = iteSheet(Bull::of(sources, Record(bullLayout(List::brpr), bull)));
  // The figures are rounded to whole numbers with halves away from zero: 12.5 gives 13 and -12.5
  // gives -13. The bull has no value for the last heading, which is written as 0.
  EXPECT_EQ(sheet,
            "\tKg Proteine\t% Proteine\tLongevita' Funzionale\tMungibilita'\tCellule Somatiche\tPunteggio finale"
            "\tPastoie\r\n\t    13\t   -13\t     3\t     4\t     5\t     6\t     0");

  openCard(List::brpr);
  showPage("p1");
  click("tree_nome_pad_c");
  QTabBar* tabs = pages().tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  settle();
  ASSERT_EQ(top().objectName(), "graficob");
  EXPECT_EQ(text("title") + ' ' + text("figure"), "Scomposizione ITE 1.234");
  // The bars on the screen must be those that the sheet yields, so that figures and chart cannot
  // drift apart.
  EXPECT_EQ(top().findChild<ChartView*>()->chart().bars, barsOf(sheet));

  click("og5");
  EXPECT_EQ(pages().currentWidget()->objectName(), "p2");
  // The popup was open when the chart was chosen; coming back must not leave it over the
  // production page.
  EXPECT_TRUE(control("pa").isHidden());
}

TEST_F(BrunaCard, ChartsTheIteOnceEachTimeItsTabIsChosen) {
  addBull(List::brpr, {{"m_sogg", "IT1"}, {"ilqm", 1234}});
  const auto clickTab = [this](int index) {
    QTabBar* tabs = pages().tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    settle();
  };
  // Each way is tried on a freshly opened card. They reach the tab by different events, and any of
  // them could open the chart twice or not at all.
  const std::vector<std::pair<const char*, std::function<void()>>> choices{
      {"a click on its tab", [&] { clickTab(3); }},
      {"its access key", [this] { press(Qt::Key_S, Qt::AltModifier); }},
      {"the arrow from the page before it",
       [this] {
         showPage("p1");
         // The arrow key goes to the control with the focus, so the tab bar needs it first; p1 is
         // the neighbour of the chart's page.
         pages().tabBar()->setFocus();
         press(Qt::Key_Right);
       }},
      {"Control and Tab from the page before it",
       [this] {
         showPage("p1");
         press(Qt::Key_Tab, Qt::ControlModifier);
       }},
      {"a click on its tab while it is in front",
       [&] {
         // With its page already in front, a click on the tab changes no page, so a card that
         // listened only for page changes would miss it.
         showPage("p4");
         EXPECT_EQ(top().objectName(), "brpr_dati");
         clickTab(3);
       }},
  };
  for (const auto& [way, choose] : choices) {
    openCard(List::brpr);
    choose();
    // Counts the windows instead of looking at the top one, because a second chart over the first
    // would go unnoticed there.
    EXPECT_EQ(screenNames().count("graficob"), 1) << way;
    if (top().objectName() == "graficob")
      click("og5");
    // Gives a chart that was opened late the time to appear before the windows are counted again.
    settle();
    EXPECT_EQ(screenNames().count("graficob"), 0) << way << ", back on the card";
    EXPECT_EQ(pages().currentWidget()->objectName(), "p2") << way;
  }
}

// A wheel turn runs along the tabs, and would stop at the chart on its way to the page after it: it only shows the
// page, whose button and access key open the chart.
TEST_F(BrunaCard, OpensNoChartWhenItsPageComesForwardWithoutBeingChosen) {
  addBull(List::brpr, {{"m_sogg", "IT1"}, {"ilqm", 1234}});
  openCard(List::brpr);
  showPage("p1");
  QTabBar* tabs = pages().tabBar();
  const QPoint over = tabs->tabRect(2).center();
  // A turn of -120 is one notch of the wheel, enough to move from p1 to the page after it.
  QWheelEvent turn(over, tabs->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(tabs, &turn);
  settle();
  EXPECT_EQ(pages().currentWidget()->objectName(), "p4");
  EXPECT_EQ(top().objectName(), "brpr_dati");
  // The page is in front already, so the key changes no tab, and still it has to open the chart.
  press(Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(top().objectName(), "graficob") << "its access key, with the page in front";
  click("og5");

  // Leaving the page and showing it again by code is not a choice either.
  showPage("p2");
  showPage("p4");
  EXPECT_EQ(top().objectName(), "brpr_dati");
  click("grafico");
  EXPECT_EQ(top().objectName(), "graficob");
}

TEST_F(BrunaCard, PrintsTheChartAsTextAndStaysOpen) {
  addBull(List::brpr, {{"m_sogg", "IT1"},
                       {"stato", "PA"},
                       {"attivo", "S"},
                       {"disp_seme", "***"},
                       {"data_1f", 201403},
                       {"g", 70},
                       {"itepkg", 777.4},
                       {"wea", "*TW"}});
  openCard(List::brpr);
  // Answers the printer dialog in advance; it must be set before the print button is clicked.
  desktop().printerChoices = {true};
  click("i03");
  EXPECT_EQ(top().objectName(), "brpr_dati");
  // If nothing was printed, value(0) gives an empty job instead of reading past the end, and the
  // texts below are then not found.
  const QString words = readPdf(desktop().printed.value(0)).words();
  for (const char* part : {"Scomposizione ITE", "777", "Miglioramento significativo", "Testato, non portatore",
                           "Attivo · Autorizzato · Toro vivo", "Data Prima Fec. 201403"})
    EXPECT_THAT(words, HasText(part)) << part;
  // An escaped angle bracket in the words would mean that markup was printed as it stands.
  EXPECT_THAT(words, testing::Not(HasText("\\<")));
}

// Shared by the tests of the report, the batch and the missing labels. The two counts of daughters
// differ, so that nfiglie shows which one was taken: 31 in the proven report, 40 in the proven
// batch.
const Assignments reported{{"attivo", "S"},        {"stato", "GA"},       {"disp_seme", "***"}, {"odmu", "GEBV"},
                           {"ind_mu", "  104"},    {"figlie_p", 40},      {"figlie_e_p", 31},   {"g", 90},
                           {"ma_al_pos", "  112"}, {"ma_la_pos", "   88"}};

TEST_F(BrunaCard, PreparesForEachReportWhatItsListHas) {
  expectValues(valuesOf(List::brpr, reported), {{"cAtt", "Attivo"},
                                                {"cSeme", "Toro vivo"},
                                                {"cdata1pu", "D.1 Pub."},
                                                {"cproduzione", "IGT Produzione"},
                                                {"callev", "All."},
                                                {"cfiglie", word("o15")},
                                                {"nfiglie", "31"},
                                                {"cfiglie_el", "Figlie El"},
                                                {"cOr_dati_mu", "GEBV"},
                                                {"cStringa", "Nessuna pubblicazione precedente"}});
  // The same fields go to a list that leaves several of them out, so the empty texts come from the
  // list and not from missing data.
  expectValues(valuesOf(List::brni, reported),
               {{"cAtt", ""}, {"cSeme", ""}, {"cdata1pu", "In.P.P."}, {"cOr_dati_mu", "GEBV"}, {"cStringa", ""}});
  expectValues(valuesOf(List::brpe, reported), {{"cordati", ""}, {"cOr_dati_mu", ""}, {"cfiglie_el", "Figlie El"}});
}

TEST_F(BrunaCard, PrintsTypeBesideStateAndTheUnitOverTheProductionScale) {
  struct Case {
    List list;
    const char *stato, *first, *second;
  };
  // The proven report leads with the activity; the others read as their card's header, the state first.
  const Case cases[] = {
      {List::brpr, "PA", "a1", "a7"}, {List::brpe, "PP", "a5", "a3"}, {List::brni, "GA", "a7", "a12"}};
  // Accepts any spacing between the marks but wants the line to end with 3, which keeps it from
  // matching other rows of figures.
  const QRegularExpression scale(R"(-3\s+-2\s+-1\s+0\s+1\s+2\s+3\s*$)");
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    for (const auto& [list, stato, first, second] : cases) {
      SCOPED_TRACE(nameOf(list) + ' ' + codeOf(language));
      const Assignments bull{{"stato", stato}, {"attivo", "S"}, {"attend_p", 64}, {"figlie_e_p", 24}, {"allev_p", 12}};
      const CardSources sources(workspace(), list);
      const Report report = cardReport(cardOf(list), sources, Pictures(folder()), {Record(bullLayout(list), bull)});
      const QStringList lines = pdfOf(report).pages.value(0).split('\n');
      // Gives the number of lines when nothing matches. The list's value() then yields an empty
      // line, so a missing note fails its check instead of crashing. The pattern may be a text or
      // a regular expression.
      const auto lineWith = [&](const auto& pattern) {
        return std::ranges::find_if(lines, [&](const QString& line) { return line.contains(pattern); }) - lines.begin();
      };

      // Joining and simplifying the lines removes the spacing of the page, so that the check
      // depends on the order of the words alone.
      EXPECT_THAT(lines.join(' ').simplified(), HasText(word(first) + " · " + word(second)));
      // The note of the production block ends with its last figure, and the unit stands over the scale.
      const QString herds = valuesOf(list, bull).value("callev").toString();
      const QString note = lines.value(lineWith(word("o11"))).trimmed();
      EXPECT_TRUE(note.endsWith(herds + " 12")) << note;
      const qsizetype scaleLine = lineWith(scale);
      // Without this stop a missing scale would make the next check compare the last line of the
      // page.
      ASSERT_LT(scaleLine, lines.size());
      EXPECT_EQ(lines.value(scaleLine - 1).trimmed(), word("s01"));
    }
  }
}

TEST_F(BrunaCard, PreparesABatchWithItsOwnLabelsButTheTraitsAndDateOfTheCard) {
  const ReportValues proven = batchValuesOf(List::brpr, reported);
  // The origin follows from the index and the herds: an index of 104 without allev_mu gives EXT,
  // one of 99 with it gives ITA, and a text without digits gives a blank.
  expectValues(proven, {{"cfiglie", "Figlie"}, {"nfiglie", "40"}, {"clatte", "Latte"}, {"cOr_dati_mu", "EXT"}});
  // The indices of ma_al_pos and ma_la_pos, stored as padded text, arrive as numbers at places 14
  // and 15.
  EXPECT_EQ(proven["nVal"].toList().mid(14, 2), (QVariantList{112, 88}));
  expectValues(batchValuesOf(List::brpr, {{"ind_mu", "   99"}, {"allev_mu", 1}}), {{"cOr_dati_mu", "ITA"}});
  expectValues(batchValuesOf(List::brpr, {{"ind_mu", "  .  "}, {"allev_mu", 1}}), {{"cOr_dati_mu", " "}});
  expectValues(
      batchValuesOf(List::brni, reported),
      {{"clatte", "Kg Latte"}, {"cdata1pu", "In.P.P."}, {"cordati", ""}, {"cOr_dati_mu", ""}, {"cfiglie_el", ""}});
}

TEST_F(BrunaCard, HandsOnBarsAndTraitsAsTheCardOrTheBatchPreparesThem) {
  // These divide the bull's values into the bars below: -176 / 100 = -1.76, 80 / 25 = 3.20 and -9
  // / 7 = -1.29. The card's 2.90 is the cut bar's width of 145 at 50 a deviation.
  addDeviations(Breed::bruna, "D", 100, 25, 7);
  // Takes away a single label, to show that its place is filled with 60 blanks while the label
  // before it stays where it was.
  database().remove(dictionaryLayout(Breed::bruna), where("form").is("brpr_dati") && where("label").is("t05"));
  const Assignments bull{{"latte", -176}, {"gras_k", 80}, {"prot_k", -9}, {"statura", "   -5"}, {"forza", "  105"}};
  const auto blanks = [](int count) { return QString(count, ' '); };
  const auto glyphs = [&](int count, int blanksBefore) { return blanks(blanksBefore) + QString(count, 'g'); };
  struct Case {
    ReportValues values;
    QStringList bars;
    QStringList leftStrings;
  };
  // The card writes a bar on the left in 24 columns and hands on a bar cut on the right as long as it draws it; the
  // batch writes the whole part of 24 - 8 × 1.76 blanks, and the bar as computed.
  const Case cases[] = {
      {valuesOf(List::brpr, bull), {"-1.76", "2.90", "-1.29"}, {glyphs(14, 10), blanks(24), glyphs(10, 14)}},
      {batchValuesOf(List::brpr, bull), {"-1.76", "3.20", "-1.29"}, {glyphs(14, 9), blanks(24), glyphs(10, 13)}},
  };
  for (const auto& [values, bars, leftStrings] : cases) {
    EXPECT_EQ(values["barra"].toStringList(), bars);
    EXPECT_EQ(values["cBarraS2"].toStringList(), leftStrings);
    EXPECT_TRUE(values["cBarraS1"].toStringList().value(1).endsWith("g g"));
    // A trait that begins with the minus is missing.
    EXPECT_EQ(values["nVal"].toList().mid(2, 2), (QVariantList{0.0, 105.0}));
    EXPECT_EQ(values["etimorf"].toStringList().value(4), blanks(60));
    EXPECT_EQ(values["etimorf"].toStringList().value(3), word("t04"));
  }
  // No Bruna card has contribution labels; the proven card and every batch hand on their list unfilled.
  for (const auto& [values, contributionLabels] : {std::pair{valuesOf(List::brpr, {}), 28},
                                                   {batchValuesOf(List::brpr, {}), 28},
                                                   {valuesOf(List::brpe, {}), 0},
                                                   {batchValuesOf(List::brpe, {}), 28},
                                                   {batchValuesOf(List::brni, {}), 28}})
    EXPECT_EQ(values["eticon"].toStringList(), QStringList(contributionLabels, blanks(60)));
  // The label removed above was looked up in vain; the missing key is taken here because this test
  // expects it.
  takeMissingKeys();
}

TEST_F(BrunaCard, FallsBackOnItsItalianLabelsExceptInABatch) {
  // With the whole dictionary gone, the card still has Italian words for some labels and leaves
  // the others empty, while the batch has none to fall back on.
  database().remove(dictionaryLayout(Breed::bruna));
  expectValues(valuesOf(List::brpr, reported), {{"cnascita", "Nascita"},
                                                {"ccellule", "Cellule Somatiche"},
                                                {"callev", "All."},
                                                {"cmorfologia", ""},
                                                {"cmam", ""},
                                                {"cAtt", ""}});
  expectValues(batchValuesOf(List::brpr, reported), {{"cnascita", ""}, {"ccellule", ""}, {"callev", ""}});
  takeMissingKeys();
}

}  // namespace
}  // namespace vobrant::cards::bruna

/*
 * Checks the printed list as text and as a PDF. Most tests pass columns and bulls through
 * printOf() and compare the heading line, the bull lines or the footer of averages, blank for
 * blank, because the layout depends on fixed character positions. The expectations differ by breed
 * in number pictures, line length, footer labels and the values that count as missing. The last
 * test renders the report and reads its pages back.
 */
#include "printing/list_print.h"

#include "data/layouts.h"
#include "print_jobs.h"
#include "support/expectations.h"
#include "support/pdf.h"

namespace vobrant {
namespace {

using testing::ElementsAre;

// The language is passed twice over: as itself, and as the formats for dates and thousands derived
// from it.
ListPrint printOf(List list, const PrintColumns& columns, const std::vector<Assignments>& bulls,
                  Language language = Language::it) {
  return listPrint(jobOf(list, columns, bulls), language, Formats::of(language));
}

TEST(ListLines, StandUnderTheirHeadings) {
  // "Rank" is wider than its column of 2 and is not cut, so the headings after it stand two places
  // further right than their values. The blanks around " Nato " are dropped.
  const PrintColumns columns{{"nome_sog_c", "Nome", "C", 16}, {"nascita", " Nato ", "D", 10}, {"ilqm", "PFT", "N", 6},
                             {"rank", "Rank", "C", 2},        {"gras_p", "Gr%", "N", 5, 2},   {"stato", "St", "C", 9}};
  const std::vector<Assignments> bulls{
      {{"nome_sog_c", "ÉCLAIR"}, {"nascita", QDate(2012, 3, 31)}, {"ilqm", 3456}, {"rank", "99"}, {"gras_p", -0.07}},
      {{"nome_sog_c", "B"}, {"ilqm", -12}, {"rank", "--"}, {"gras_p", -10.5}, {"stato", "PR"}}};

  const ListPrint print = printOf(List::frpr, columns, bulls);
  // A bull line starts with its number in four places and a blank. An unset date leaves its ten
  // places blank, blanks at the end of a line are dropped, and -10.50 takes six places in a column
  // of five rather than lose a digit.
  EXPECT_EQ(print.header, " Pr. Nome             Nato          PFT Rank   Gr% St");
  EXPECT_THAT(print.testo, ElementsAre("   1 ÉCLAIR           31-03-2012  3.456 99 -0.07",
                                       "   2 B                              -12 -- -10.50 PR"));
  // English puts the month first and a comma between thousands; the decimal point is the same in
  // both languages.
  EXPECT_EQ(printOf(List::frpr, columns, bulls, Language::en).testo[0],
            "   1 ÉCLAIR           03/31/2012  3,456 99 -0.07");
}

TEST(ListLines, ChooseTheBreedsPictureOrElseTheColumnsOwn) {
  struct Case {
    List list;
    int dec, dim;
    const char* text;
  };
  // Each case gives decimals before width, the reverse of the order in a print column. The text
  // shows which picture won: for frpr, width 8 without decimals gives a thousands point, while
  // width 9 gives plain digits in nine places. For prpr, width 9 with one decimal prints two. A
  // width of 2 does not cut 1234.
  for (const auto& [list, dec, dim, text] : {
           Case{List::frpr, 0, 5, " 1234"},
           {List::frpr, 0, 6, " 1.234"},
           {List::frpr, 0, 7, "  1.234"},
           {List::frpr, 0, 8, "   1.234"},
           {List::jepr, 1, 6, "1234.0"},
           {List::frpr, 2, 9, "1234.00"},
           {List::frpr, 0, 9, "     1234"},
           {List::frpr, 3, 9, " 1234.000"},
           {List::frpr, 0, 2, "1234"},
           {List::brpr, 0, 6, " 1.234"},
           {List::brpr, 0, 8, " 1234"},
           {List::brpr, 1, 7, " 1234.0"},
           {List::prpr, 0, 6, " 1.234"},
           {List::prpr, 0, 7, "   1234"},
           {List::prpr, 1, 9, "1234.00"},
       }) {
    EXPECT_EQ(printOf(list, {{"latte", "", "N", dim, dec}}, {{{"latte", 1234}}}).testo[0], QString("   1 ") + text);
  }
}

TEST(ListLines, AreCutAtTheBreedsLength) {
  // Nine names of 30 with a blank between them, after the five places of the number, would make
  // 283 characters, more than either limit.
  const PrintColumns names(9, {"nome_sog_l", "", "C", 30});
  const std::vector<Assignments> bull{{{"nome_sog_l", QString(30, 'X')}}};
  EXPECT_EQ(printOf(List::frpr, names, bull).testo[0].size(), 250);
  EXPECT_EQ(printOf(List::prpr, names, bull).testo[0].size(), 125);
}

TEST(ListLines, KeepATextAsStoredEvenInAColumnSavedAsANumber) {
  // The type of the stored value decides, not the N of the column: "-----" is not turned into a
  // number, and " 1.20" keeps its leading blank.
  EXPECT_THAT(printOf(List::frpr, {{"ind_ap", "", "N", 5, 2}}, {{{"ind_ap", "-----"}}, {{"ind_ap", " 1.20"}}}).testo,
              ElementsAre("   1 -----", "   2  1.20"));
  EXPECT_EQ(
      printOf(List::brpr, {{"forza", "", "C", 5}, {"arti", "", "C", 5}}, {{{"forza", "  -  "}, {"arti", "   95"}}})
          .testo[0],
      "   1   -      95");
}

TEST(Footer, FrisonaLeavesOutMissingMarksButNotNegativeValues) {
  // The second bull holds the marks for a missing value: "--", "-----" and -9.99. Such a value
  // leaves both the sum and the count, so igt_p averages 2.50 from one bull, while the genuine
  // -1.0 of ic_mam stays in.
  const std::vector<Assignments> bulls{{{"ilqm", 3000},
                                        {"rank", "99"},
                                        {"latte", 1500},
                                        {"prot_p", 0.01},
                                        {"igt_p", 2.5},
                                        {"ic_mam", -1.0},
                                        {"ind_ap", "-1.00"},
                                        {"ind_apost", " 0.00"},
                                        {"ind_afunz", "-2.10"},
                                        {"ma_la_pos", "-----"},
                                        {"long", "  110"},
                                        {"ies", 1200},
                                        {"statura", 1.0}},
                                       {{"ilqm", 2001},
                                        {"rank", "--"},
                                        {"latte", -200},
                                        {"prot_p", 0.28},
                                        {"igt_p", -9.99},
                                        {"ic_mam", -9.99},
                                        {"ind_ap", " 1.00"},
                                        {"ind_apost", " 3.00"},
                                        {"ind_afunz", "-----"},
                                        {"ma_la_pos", "-0.40"},
                                        {"long", "-----"},
                                        {"gras_p", -0.15},
                                        {"gras_k", 45},
                                        {"prot_k", 31}}};
  // The labels stay Italian although German is asked for. A number that is unset counts as zero in
  // most fields: statura gives (1.0 + 0) / 2 = 0.50. It does not in ies, where 1200 remains 1.200.
  // Halves round away from zero: gras_p gives -0.075, printed as -0.08.
  EXPECT_THAT(printOf(List::frpr, {}, bulls, Language::de).footer,
              ElementsAre(" Media 2 Tori",
                          " PFT         2.501  Proteine %  0.15  Profondità  0.00  Funz.Arti  -2.10  M.Alt.Post. 0.00  "
                          "Cap.Lung.   0.00",
                          " Rank           99  Proteine kg   16  Angolosità  0.00  Arti Lato   0.00  M.Lar.Post.-0.40  "
                          "I.Mammella -1.00",
                          " Latte         650  Tipo        2.50  Groppa Ang. 0.00  Piedi       0.00  Legamento   0.00",
                          " Grasso %    -0.08  Statura     0.50  Groppa Lar. 0.00  Arti/Piedi  0.00  M.Profond.  0.00",
                          " Grasso Kg      23  Forza       0.00  Arti Dietro 1.50  M.Att.Ant.  0.00  Capezzoli   0.00",
                          " IES €       1.200  Longevità    110  Fertilità         Cellule           BCS"));
}

TEST(Footer, JerseyAveragesItsIndexWithTheDecimal) {
  // The sum is 42.1 and the average 10.525, printed as 11. Rounding each bull first would give 41
  // / 4 = 10.25, printed as 10.
  EXPECT_EQ(printOf(List::jepe, {}, {{{"ilqm", 10.4}}, {{"ilqm", 10.4}}, {{"ilqm", 10.9}}, {{"ilqm", 10.4}}})
                .footer[1]
                .left(18),
            " IQJ            11");
}

TEST(Footer, BrunaSpeaksThreeLanguagesAndSkipsMissingTraits) {
  // "  -  " marks a missing trait, so forza averages 112.00 from the first bull alone, while
  // di_capez gives (95 + 100) / 2 = 97.50.
  const std::vector<Assignments> bulls{{{"ilqm", 1200}, {"forza", "  112"}, {"di_capez", "   95"}},
                                       {{"ilqm", 900}, {"forza", "  -  "}, {"di_capez", "  100"}}};
  const auto footerIn = [&](Language language) { return printOf(List::brni, {}, bulls, language).footer; };

  const QStringList english = footerIn(Language::en);
  EXPECT_EQ(english[0], " Average 2 Bulls");
  // An unset text trait leaves its figure blank, but an unset number such as the protein
  // percentage prints 0.00.
  EXPECT_EQ(english[1],
            " Ite         1,050  Protein   %   0.00  Strength      112.00  Rear Leg Set          Rear Ud.height");
  // The last line fills only the fifth slot, which starts after 84 characters on the lines above
  // too.
  EXPECT_EQ(english[6], QString(84, ' ') + "Teat length     97.50");
  EXPECT_EQ(footerIn(Language::de)[0], " Durchschnitt 2 Stiere");
  // French has no labels of its own here and gets the Italian footer.
  EXPECT_EQ(footerIn(Language::fr), footerIn(Language::it));
}

TEST(Footer, BrunaKeepsEachGermanAndEnglishLabelInItsSlotApartFromItsFigure) {
  // Every trait from 93 to 112 has a value of its own, so a figure printed in the wrong slot
  // cannot pass unnoticed.
  const std::vector<Assignments> bulls{
      {{"ilqm", 1200},         {"prot_p", 0.1},        {"forza", "  101"},   {"arti", "  105"},
       {"ma_al_pos", "  106"}, {"rank", "99"},         {"prot_k", 30},       {"profon", "  102"},
       {"qual_gar", "  103"},  {"ma_la_pos", "  110"}, {"latte", 800},       {"igt_p", "  104"},
       {"l_dorsale", "   99"}, {"piedi", "   98"},     {"legam", "  107"},   {"gras_p", 0.2},
       {"ic_mam", "  108"},    {"ang_gro", "   97"},   {"alt_tal", "   96"}, {"ma_pro", "  109"},
       {"gras_k", 40},         {"statura", "  111"},   {"lar_gro", "   95"}, {"ma_fo_ant", "  112"},
       {"po_capez", "   94"},  {"di_capez", "   93"}}};
  EXPECT_THAT(
      printOf(List::brpr, {}, bulls, Language::de).footer,
      ElementsAre(
          " Durchschnitt 1 Stiere",
          " Ite         1.200  Eiweiß   %   0.10  Stärke        101.00  Hinterbeinw.   105.00  Hintereu.höhe  106.00",
          " Rank           99  Eiweiß   kg    30  Körpertiefe   102.00  Sprunggelenk   103.00  Hintereu.br.   110.00",
          " Milch         800  Typ        104.00  Rückenlinie    99.00  Fesseln         98.00  Zentralband    107.00",
          " Fett   %     0.20  Euter      108.00  Beckenneig.    97.00  Trachtenhöhe    96.00  Eutertiefe     109.00",
          " Fett   Kg      40  Rahmen     111.00  Beckenbreite   95.00  Voreuteraufh.  112.00  Zitzenstellung  94.00",
          QString(84, ' ') + "Zitzenlänge     93.00"));
  // "Teat direction" has 14 letters, as many as "Zitzenstellung", and must also leave two blanks
  // before its figure.
  EXPECT_THAT(printOf(List::brpr, {}, bulls, Language::en).footer[5], HasText("Teat direction  94.00"));
}

TEST(Footer, PezzataRossaTakesZeroForMissingOnlyInRankAndRelativeIndices) {
  // Each bull lacks fields that the other has. The unset ilqm counts as zero, 900 / 2 = 450, and
  // so does latte, 501 / 2 = 250.5, printed as 251. The unset rank and igt_c are left out, so 98
  // and 110 stand undivided. Both bulls have taglia, and its 97.5 is printed as 98.
  const std::vector<Assignments> bulls{
      {{"ilqm", 900}, {"rank", 98}, {"latte", 501}, {"gras_p", 0.1}, {"gras_k", 30}, {"igt_c", 110}, {"taglia", 95}},
      {{"prot_p", -0.04}, {"prot_k", -8}, {"taglia", 100}, {"mammella", 120}}};
  EXPECT_THAT(printOf(List::prpe, {}, bulls).footer,
              ElementsAre(" Media 2 Tori",
                          " IDA  450    Rank 98    Latte kg  251    Grasso %  0.05  Kg  15    Proteine % -0.02  kg  -4",
                          QString(40, ' '), " I.Carne 110  Taglia  98  Muscolosità      Arti Piedi      Mammella 120"));
}

TEST(Footer, OfAnEmptyViewHasNoFiguresInAnyList) {
  for (const List list : allLists) {
    const QStringList footer = printOf(list, {}, {}).footer;
    EXPECT_EQ(footer[0], " Media 0 Tori");
    // The first line is skipped because its count is itself a 0. Elsewhere even a 0.00 would fail.
    EXPECT_FALSE(footer.mid(1).join("").contains('0'));
  }
}

TEST(ListReport, HeadsEveryPageAndKeepsTheLongestLineWhole) {
  const QString name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  // 400 equal bulls are enough to run over one page, which the test needs to tell the last page
  // from the others.
  const std::vector<Assignments> bulls(400, {{"nome_sog_l", name}});
  const Pdf pdf = pdfOf(listReport("reportbr", printOf(List::brpr, PrintColumns(7, {"nome_sog_l", "Nome"}), bulls)));
  const qsizetype pages = pdf.pages.size();
  ASSERT_GT(pages, 1);
  for (qsizetype page = 1; const QString& text : pdf.pages) {
    const QString words = text.simplified();
    EXPECT_EQ(words.left(19), "I MIGLIORI Pr. Nome");
    // Blanks are removed because the text read from a PDF may split the page mark.
    EXPECT_THAT(words.right(9).remove(' '), HasText(QString("%1/%2").arg(page).arg(pages)));
    // The averages belong on the last page only. The page number goes up here, after its last use
    // in the round.
    EXPECT_EQ(text.contains("Media 400 Tori"), page++ == pages);
  }
  // A name that was cut or broken over two lines would not be found as a whole word, and the count
  // would fall short of 2,800.
  EXPECT_EQ(pdf.words().count(name), 400 * 7);
}

}  // namespace
}  // namespace vobrant

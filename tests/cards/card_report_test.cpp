// What the card reports print, as another program reads it back.

#include "cards/card_test.h"
#include "support/pdf.h"

#include <QLabel>
#include <QRegularExpression>

namespace vobrant::cards {
namespace {

/// A label where it stands: its left edge and its line.
struct Placed {
  QString label;
  int left = 0;
  int line = 0;
};

/// Down each column, the columns from left to right. Left edges nearer than `slack` stand in one column.
QStringList inReadingOrder(std::vector<Placed> placed, int slack) {
  std::ranges::sort(placed, {}, &Placed::left);
  std::vector<std::tuple<int, int, QString>> keyed;
  for (size_t place = 0, column = 0; place < placed.size(); ++place) {
    if (place > 0 && placed[place].left - placed[place - 1].left > slack)
      ++column;
    keyed.emplace_back(column, placed[place].line, placed[place].label);
  }
  std::ranges::sort(keyed);
  QStringList labels;
  for (const auto& entry : keyed)
    labels << std::get<2>(entry);
  return labels;
}

class DairyReport : public CardTest {
protected:
  /// The words of the report that the card of the list's first bull prints.
  QString printed(List list) {
    openCard(list);
    desktop().printerChoices = {true};
    click("i03");
    return readPdf(desktop().printed.back()).words();
  }
};

TEST_F(DairyReport, SumsUpAFoundDamInLabelledFiguresAndNamesAMissingOneByHerCodeAlone) {
  // Her figures are written as the dam lines write them, without thousands separators.
  const Assignments dam{{"marca", "DAM"},    {"ilqm", -1944},   {"rank", 87},     {"latte", -1705},
                        {"kg_prt", -11},     {"icm", 0.33},     {"nl", 1},        {"eta_parto", "02 03"},
                        {"kg_latte", 11235}, {"per_gra", 3.98}, {"per_pro", 3.4}, {"punti", 85},
                        {"am", "89"}};
  const std::vector<std::tuple<List, const char*, bool>> cases{
      {List::frpr, "PFT -1944", true},
      {List::frpe, "PFT -1944", true},
      {List::jepr, "IQJ -1944.0", true},
      {List::jepe, "IQJ -1944.0", true},
      // The card of the bulls not enabled in Italy sums up no dams.
      {List::frni, "PFT -1944", false},
  };
  for (const Breed breed : {Breed::frisona, Breed::jersey})
    database().insert(Record(damLayout(breed), dam));
  for (const auto& [list, index, sumsUp] : cases) {
    addBull(list, {{"m_madre", "DAM"}, {"nome_mad_l", "ALBA"}, {"m_madre_m", "LOST"}, {"nome_mam_l", "BRINA"}});
    const QString words = printed(list);
    for (const char* figure : {index, "Rank 87", "Latte -1705", "Pr kg -11", "ICM 0.33", "Lat. 1", "aa mm 02 03",
                               "Kg Latte 11235", "Gr % 3.98", "Pr % 3.40", "P.Tot. 85", "A.M. 89"})
      EXPECT_EQ(words.contains(figure), sumsUp) << nameOf(list).toStdString() << ": " << figure;
    for (const char* identity : {"ALBA", "DAM", "BRINA", "LOST"})
      EXPECT_THAT(words, HasText(identity)) << nameOf(list).toStdString();
    // Neither figures run into their labels, nor do labels stand without figures for the granddam whom nobody knows.
    EXPECT_FALSE(words.contains(QRegularExpression(R"(kg-\d|\bPft\b|\bLat\b(?!\.))"))) << nameOf(list).toStdString();
  }
}

// A rank of 0 places the bull nowhere, and is blank on the production page and on paper where the card blanks it. The
// Jersey and Bruna cards show their rank, a text, as stored; a missing mark shows as stored wherever a release has one.
TEST_F(DairyReport, ShowsTheRankOnThePageAndOnPaperBlankAtZeroWhereTheCardSaysSo) {
  struct Case {
    List list;
    std::vector<std::pair<Value, QString>> ranks;
  };
  const std::vector<std::pair<Value, QString>> blankText{{" 0", ""}, {"12", "12"}, {"--", "--"}};
  const std::vector<std::pair<Value, QString>> storedText{{" 0", "0"}, {"12", "12"}, {"--", "--"}};
  const std::vector<std::pair<Value, QString>> blankNumber{{0, ""}, {12, "12"}};
  const std::vector<Case> cases{
      {List::frpr, blankText},   {List::frpe, blankText},   {List::frni, blankText},  {List::jepr, storedText},
      {List::jepe, storedText},  {List::brpr, storedText},  {List::brpe, storedText}, {List::brni, storedText},
      {List::prpr, blankNumber}, {List::prpe, blankNumber},
  };
  for (const auto& [list, ranks] : cases) {
    for (const auto& [rank, expected] : ranks) {
      const std::string where = nameOf(list).toStdString() + " ranked '" + expected.toStdString() + "'";
      database().remove(bullLayout(list));
      addBull(list, {{"rank", rank}});
      openCard(list);
      EXPECT_EQ(shown("rank"), expected) << where;
      const QString words = printed(list);
      // Where it is blank, so is its label.
      if (expected.isEmpty())
        EXPECT_FALSE(words.contains(QRegularExpression(R"(\bRank\b)"))) << where;
      else
        EXPECT_THAT(words, HasText("Rank " + expected.trimmed())) << where;
    }
  }
}

TEST_F(DairyReport, ClosesEachContributionsRowWithTheBullsOwnIndexAsThePageShowsIt) {
  addBull(List::frpr, {{"orig_p", "IT"},
                       {"ma_pro", 12.5},
                       {"cm_pro", -0.33},
                       {"peso_ma_m", 0.25},
                       {"legam", 0.4},
                       {"cf_leg", 0.8},
                       {"peso_fi_m", 0.5},
                       {"arti", -1.25},
                       {"cp_arl", 0.29},
                       {"peso_pa_m", 0.5},
                       {"piedi", -0.07},
                       {"ca_anp", 1.5},
                       {"peso_ac_m", 0.1}});
  openCard(List::frpr);
  showPage("p4");
  // Each row as the page shows it: its heading, the four contributions, the residual and the bull's own index.
  struct Row {
    const char *heading, *stem, *index;
  };
  QStringList rows;
  for (const auto& [heading, stem, index] :
       {Row{"c25", "prof", "ma_pro"}, {"c26", "leg", "legam"}, {"c27", "arl", "arti"}, {"c28", "anp", "piedi"}}) {
    QStringList row{text(heading)};
    for (const char* group : {"_pa", "_ma", "_fi", "_ac"})
      row << textIn("p4", stem + QString(group));
    row << textIn("p4", QString("anno_") + stem) << textIn("p4", index);
    rows << row.join(' ');
  }
  ASSERT_EQ(rows.value(2), "Arti 0.15 0.00 0.00 0.00 -1.40 -1.25");
  ASSERT_EQ(rows.value(0), text("c25") + " 0.00 -0.08 0.00 0.00 12.58 12.50");
  QStringList headings;
  for (const char* heading : {"c01", "c02", "c03", "c04", "c05", "c06"})
    headings << text(heading);

  desktop().printerChoices = {true};
  click("i03");
  const QString words = readPdf(desktop().printed.back()).words();
  EXPECT_THAT(words, HasText(headings.join(' ')));
  for (const QString& row : rows)
    EXPECT_THAT(words, HasText(row));
}

TEST_F(DairyReport, ListsTheFrisonaGeneticTestsInOneOrderOnThePageAndOnPaper) {
  struct Test {
    const char *label, *field, *result;
  };
  const std::vector<Test> tests{
      {"K-Cas.", "kcas", "AB"},           {"BLAD", "blad", "TL"},
      {"Mule Foot", "mulefoot", "MF"},    {"CVM", "cvm", "CV"},
      {"Brachyspina", "brachi", "BY"},    {"Red Bull", "toro_r", "RB"},
      {"Polled", "polled", "PO"},         {"HCD", "hcd", "HC"},
      {"Beta LattoGlob.", "blatt", "BB"}, {"Beta Cas.", "bcasa1a2", "A2A2"},
  };
  Assignments results;
  QStringList order;
  for (const auto& [label, field, result] : tests) {
    results.emplace_back(field, result);
    order << label;
  }
  for (const List list : listsOf(Breed::frisona)) {
    addBull(list, results);
    openCard(list);
    showPage("p2");
    const QWidget& page = *pages().currentWidget();
    std::vector<Placed> onPage;
    for (const auto& [label, field, result] : tests) {
      const auto* figure = page.findChild<QLabel*>(field);
      ASSERT_TRUE(figure) << field;
      EXPECT_EQ(figure->text(), result);
      const QPoint at = figure->mapTo(&page, figure->rect().center());
      // Its label is the one of that text on the figure's line.
      for (const QLabel* beside : page.findChildren<QLabel*>()) {
        const QPoint labelAt = beside->mapTo(&page, beside->rect().center());
        if (beside->text() == label && std::abs(labelAt.y() - at.y()) < 4 && labelAt.x() < at.x())
          onPage.push_back({label, beside->mapTo(&page, QPoint()).x(), labelAt.y()});
      }
    }
    EXPECT_EQ(inReadingOrder(onPage, 4), order) << nameOf(list).toStdString();

    desktop().printerChoices = {true};
    click("i03");
    const QStringList lines = readPdf(desktop().printed.back()).pages.value(0).split('\n');
    std::vector<Placed> onPaper;
    for (int line = 0; line < lines.size(); ++line) {
      for (const auto& [label, field, result] : tests) {
        const auto printed =
            QRegularExpression(QRegularExpression::escape(label) + R"(\s+)" + result).match(lines[line]);
        if (printed.hasMatch())
          onPaper.push_back({label, static_cast<int>(printed.capturedStart()), line});
      }
    }
    EXPECT_EQ(inReadingOrder(onPaper, 2), order) << nameOf(list).toStdString();
  }
}

}  // namespace
}  // namespace vobrant::cards

// The frame of the card, shown on the Frisona cards.

#include "cards/card_test.h"
#include "cards/view/bar_view.h"
#include "report/page_view.h"
#include "support/pdf.h"
#include "ui/chart_view.h"

#include <QLabel>

namespace vobrant::cards {
namespace {

using testing::ElementsAre;

// Drives the card of a bull the way a user does, by clicking its controls by name, and checks what
// holds around the pages: moving through the view, the title, tabs, bars, separate windows,
// preview, printing and captions. A test first puts its bulls, and any deviations or captions it
// needs, into the database, because the card reads them as it opens. It then opens the card
// through the base class and compares texts, geometry or the names of the open screens.
class CardFrame : public CardTest {
protected:
  // Rows go in as listed. Tests that open the card without an order count on this to know which
  // bull comes first and which one next() reaches.
  void addBulls(const std::vector<Assignments>& bulls) {
    for (const Assignments& bull : bulls)
      addBull(List::frpr, bull);
  }
};

TEST_F(CardFrame, MovesThroughTheViewInItsOrderAndStopsAtItsEnds) {
  addBulls({{{"m_sogg", "LOW"}, {"ilqm", 10}},
            {{"m_sogg", "HIDDEN"}, {"ilqm", 20}, {"stato", "PG"}},
            {{"m_sogg", "HIGH"}, {"ilqm", 40}},
            {{"m_sogg", "MIDDLE"}, {"ilqm", 30}}});
  // The subset drops HIDDEN and the descending index gives HIGH 40, MIDDLE 30, LOW 10. HIDDEN, at
  // 20, would otherwise stand between MIDDLE and LOW.
  openCard(List::frpr, {.subset = !where("stato").is("PG"), .order = {descending("ilqm")}});
  EXPECT_EQ(top().caption(), " ");

  // Command2 on the first bull stays on HIGH, and the third Command3 stays on LOW: a step past
  // either end neither wraps round nor empties the card.
  for (const auto& [arrow, bull] : {std::pair{"Command2", "HIGH"},
                                    {"Command3", "MIDDLE"},
                                    {"Command3", "LOW"},
                                    {"Command3", "LOW"},
                                    {"Command1", "HIGH"},
                                    {"Command4", "LOW"}}) {
    click(arrow);
    EXPECT_EQ(text("Text1"), bull);
  }
}

TEST_F(CardFrame, ShowsTheListTitleInPlaceOfTheArrowsWhenItMayNotMove) {
  // The title has to be in the context before the card opens.
  application().wiring().context().cTitolo = "KERDO - Provati";
  openCard(List::frpe, {}, Navigation::hidden);
  EXPECT_EQ(top().caption(), "KERDO - Provati");
  EXPECT_FALSE(isUsable("cb"));
}

TEST_F(CardFrame, KeepsTheTwoXOfTheLineOfDescentWhenNoNameIsKnown) {
  for (const List list : {List::frpr, List::brpr, List::prpr, List::prpe}) {
    SCOPED_TRACE(nameOf(list).toStdString());
    addBull(list, {{"m_sogg", "NONE"}});
    addBull(list, {{"m_sogg", "SIRE"}, {"nome_pad_c", "ALBO"}, {"nome_bim_c", "BRUNO"}});
    // Descending codes put SIRE before NONE, so the line with names is read first and the one
    // without after next().
    openCard(list, {.order = {descending("m_sogg")}});
    for (const char* line : {"ALBO  X    X  BRUNO", "  X    X  "}) {
      EXPECT_EQ(text("line"), line);
      next();
    }
    // A report prints no line that would be two X alone.
    EXPECT_EQ(valuesOf(list, {})["line"].toString(), "");
  }
}

TEST_F(CardFrame, DisablesThePageInFrontWithoutLeavingIt) {
  addBulls({{{"orig_p", "ITA"}}, {{"orig_p", "GM"}}, {{"orig_p", "IT"}}});
  openCard(List::frpr);
  EXPECT_EQ(pages().currentWidget()->objectName(), "p2");
  showPage("p4");

  // The card opened on the ITA bull; the two steps reach GM and then IT. The page stays in front
  // while disabled and is usable again for the next bull who allows it.
  for (const bool isItalian : {false, true}) {
    next();
    EXPECT_EQ(pages().currentWidget()->objectName(), "p4");
    EXPECT_EQ(isUsable("grafico_prof"), isItalian);
    EXPECT_EQ(pages().isTabEnabled(5), isItalian);
  }
}

TEST_F(CardFrame, KeepsItsBarsOnTheScaleAtAnySize) {
  // A fat deviation of 25 and a bull's fat of 50 make 50 / 25 = 2, so his bar has to end at step 2
  // of the scale.
  addDeviations(Breed::frisona, "D", 500, 25, 20);
  addBulls({{{"gras_k", 50}}});
  openCard(List::frpr);
  for (const QSize size : {QSize(1280, 720), QSize(2560, 1440)}) {
    application().window().resize(size);
    settle();
    auto& bar = control<BarView>("d_barra2");
    const auto* scale = bar.parentWidget()->findChild<ScaleView*>();
    const QImage row = bar.grab().toImage();
    // Moves step 2 from the scale's coordinates into the bar's. Two pixels to either side leave
    // room for rounding: red just before the mark, not red just after.
    const int mark = scale->x() - bar.x() + qRound(scale->xOfStep(2));
    EXPECT_EQ(row.pixelColor(mark - 2, row.height() / 2), pureRed);
    EXPECT_NE(row.pixelColor(mark + 2, row.height() / 2), pureRed);
  }
}

TEST_F(CardFrame, LeavesItsWindowsOpenOnTheirOwnBull) {
  addBulls({{{"m_sogg", "A"}, {"nome_sog_l", "ARGO"}, {"orig_p", "IT"}, {"legam", 1.5}},
            {{"m_sogg", "B"}, {"nome_sog_l", "BRUTO"}, {"orig_p", "IT"}, {"legam", -0.5}}});
  openCard(List::frpr);
  showPage("p4");
  // The first chart is opened for A, then the card moves on to B for the second. The names carry
  // the card's screen because a chart window is by then in front of it.
  for (const char* name : {"grafico_leg", "Command3", "grafico_leg"})
    click(QString("frpr_dati/") + name);
  control<QTabWidget>("frpr_dati/pf").setCurrentIndex(1);
  settle();
  click("frpr_dati/Image1");
  click("frpr_dati/i01");
  EXPECT_THAT(screenNames().mid(1), ElementsAre("grafico3", "grafico3", "morffrisona"));

  // Closing the front window uncovers the charts, newest first: B's, then A's. Their captions and
  // last bars must still be those of the bull they were opened on.
  click("og5");
  for (const auto& [caption, index] : {std::pair{"B              BRUTO", -0.5}, {"A              ARGO", 1.5}}) {
    EXPECT_EQ(top().caption(), caption);
    EXPECT_EQ(text("title"), "Contributo all'Indice Legamento");
    EXPECT_EQ(top().findChild<ChartView*>()->chart().bars.last().value, index);
    click("og5");
  }
}

TEST_F(CardFrame, PreviewsEveryBullOfTheViewWithTheCodeShownAndThenCloses) {
  addBulls({{{"m_sogg", "A"}}, {{"m_sogg", "AB"}}, {{"m_sogg", "A"}}, {{"m_sogg", "A"}, {"stato", "PG"}}});
  // The filter drops the last bull, leaving A, AB and A. The preview takes the bulls whose whole
  // code is A, hence two pages; AB does not count for beginning with it.
  openCard(List::frpr, {.filter = !where("stato").is("PG")});
  click("i02");
  EXPECT_EQ(control<PageView>("pages").report().pageCount(), 2);
  click("exit");
  EXPECT_EQ(screenNames().size(), 1);
}

TEST_F(CardFrame, ClosesAfterACancelledPrint) {
  addBulls({{{"m_sogg", "A"}}});
  openCard(List::frpr);
  // Answers the printer choice with a refusal. Nothing is printed, yet the card closes as after a
  // print.
  desktop().printerChoices = {false};
  click("i03");
  EXPECT_THAT(desktop().printed, testing::IsEmpty());
  EXPECT_EQ(screenNames().size(), 1);
}

TEST_F(CardFrame, TakesCaptionsAsPlainTextAndFallsBackWithoutThem) {
  const Layout& dictionary = dictionaryLayout(Breed::frisona);
  // With the dictionary emptied and two keys put back, the other captions must come from their
  // fallbacks.
  database().remove(dictionary);
  for (const char* key : {"o30", "o71"})
    database().insert(
        Record(dictionary, {{"form", "frpr_dati"}, {"label", key}, {"it", "<b>A & B"}, {"ittip", "aiuto"}}));
  addBulls({{{"attivo", "A"}, {"genomica", "G"}, {"stato", "PR"}}});
  openCard(List::frpr);

  // The markup and the ampersand have to appear as typed, neither rendered nor taken for an access
  // key.
  EXPECT_EQ(text("og30"), "<b>A & B");
  EXPECT_EQ(control<QLabel>("og30").textFormat(), Qt::PlainText);
  EXPECT_EQ(control("og30").toolTip(), "aiuto");
  EXPECT_EQ(control("og71").toolTip(), "");
  // Without an entry a control may show a built-in Italian caption, its own name, as og64 does, or
  // nothing.
  for (const auto& [name, fallback] :
       {std::pair{"og2", "Nascita"}, {"og64", "og64"}, {"l06", "Cellule Somatiche"}, {"Text13", ""}, {"Text10", ""}})
    EXPECT_EQ(text(name), fallback) << name;
  EXPECT_EQ(textIn("p5", "og62"), "Origine");
  // The report's captions are worked out apart from the card's controls, so their fallback is
  // checked as well.
  EXPECT_EQ(valuesOf(List::frpr, {})["cdifficolta"].toString(), "Facilita' Parto Toro");
  takeMissingKeys();
}

}  // namespace
}  // namespace vobrant::cards

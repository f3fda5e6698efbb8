// What holds for every card of allCards().

#include "cards/card_test.h"
#include "support/pdf.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

namespace vobrant::cards {
namespace {

class EveryCard : public CardTest, public testing::WithParamInterface<List> {
protected:
  /// Brings each enabled page to the front, where it must fit the smallest window.
  void turnPages() {
    for (int index = 0; index < pages().count(); ++index) {
      if (!pages().isTabEnabled(index))
        continue;
      pages().setCurrentIndex(index);
      settle();
      const auto& page = control<QScrollArea>(pages().currentWidget()->objectName());
      EXPECT_EQ(page.horizontalScrollBar()->maximum() + page.verticalScrollBar()->maximum(), 0)
          << page.objectName() << " of " << text("Text1") << " in " << codeOf(workspace().language());
    }
    EXPECT_LE(top().minimumSizeHint().width(), top().width()) << "header of " << text("Text1");
  }

  /// Opens every pop-up and window of the enabled pages.
  void pressEverything() {
    const Screen* card = &top();
    for (int index = 0; index < pages().count(); ++index) {
      for (auto* button : pages().widget(index)->findChildren<QAbstractButton*>()) {
        button->click();
        if (&top() != card)
          click("og5");
      }
    }
    EXPECT_THAT(desktop().takeMessages(), testing::Each(testing::Not(HasText("stop:"))));
  }
};

TEST_P(EveryCard, ShowsEverySampleBullOnEveryEnabledPage) {
  installSample(breedOf(GetParam()), usualSampleSize);
  openCard(GetParam());
  ASSERT_GT(view().size(), 1);
  for (int position = 0; position < view().size(); ++position, next()) {
    ASSERT_EQ(view().position(), position);
    EXPECT_EQ(text("Text1"), view().current()->text("m_sogg"));
    turnPages();
    if (position % 25 == 0)
      pressEverything();
  }
}

TEST_P(EveryCard, FitsTheSmallestWindowInEveryLanguage) {
  installSample(breedOf(GetParam()));
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    openCard(GetParam());
    for (int bulls = 0; bulls < 5; ++bulls, next())
      turnPages();
  }
}

TEST_P(EveryCard, WorksOnNoBullAndWithoutStandardDeviations) {
  openCard(GetParam());
  for (int arrow = 0; arrow < 4; ++arrow)
    navigate(arrow);
  turnPages();
  pressEverything();
  EXPECT_EQ(text("Text1"), "");
  click("i03");
  EXPECT_THAT(desktop().printed, testing::IsEmpty());
}

TEST_P(EveryCard, PrintsOnePageWithTheFiguresOfItsBull) {
  installSample(breedOf(GetParam()));
  openCard(GetParam(), {.order = {descending("latte")}});
  next();
  QStringList figures;
  for (const char* name : {"Text1", "Text2", "nascita", "ilqm", "latte", "prot_p"})
    figures << shown(name).simplified();
  figures << view().current()->text("nome_mad_l").simplified();

  desktop().printerChoices = {true};
  click("i03");

  ASSERT_EQ(desktop().printed.size(), 1);
  const Pdf pdf = readPdf(desktop().printed.front());
  EXPECT_EQ(pdf.pages.size(), 1);
  EXPECT_EQ(pdf.pageSize, QSize(210, 297));
  for (const QString& figure : figures)
    EXPECT_THAT(pdf.words(), HasText(figure)) << figure;
  EXPECT_THAT(pdf.words(), testing::Not(HasText("ggg")));
}

std::vector<List> listsWithCards() {
  std::vector<List> lists;
  for (const Card& card : allCards())
    lists.push_back(card.list);
  return lists;
}

INSTANTIATE_TEST_SUITE_P(, EveryCard, testing::ValuesIn(listsWithCards()),
                         [](const auto& test) { return nameOf(test.param).toStdString(); });

}  // namespace
}  // namespace vobrant::cards

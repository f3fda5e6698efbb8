// What holds for every card of allCards().

#include "cards/card_test.h"
#include "support/pdf.h"
#include "ui/text_painter.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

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

// Every tab has a letter. Alt and a letter brings one tab to the front or presses one button: no other tab, nor a
// button of the header or of the page in front, may answer to the same letter, whichever tabs the bull enables.
TEST_P(EveryCard, GivesEachTabAndButtonAnAccessKeyOfItsOwn) {
  const auto keyOf = [](const QString& text) { return QKeySequence::mnemonic(text).toString(); };
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    openCard(GetParam());
    std::map<QString, QString> fixedKeys;
    const auto add = [&](std::map<QString, QString>& keys, const QString& text) {
      if (const QString key = keyOf(text); !key.isEmpty()) {
        const auto [found, isNew] = keys.emplace(key, text);
        EXPECT_TRUE(isNew) << key << ": " << found->second << " and " << text << " in " << codeOf(language);
      }
    };
    for (int index = 0; index < pages().count(); ++index) {
      EXPECT_FALSE(keyOf(pages().tabText(index)).isEmpty()) << pages().tabText(index) << " in " << codeOf(language);
      add(fixedKeys, pages().tabText(index));
    }
    for (const auto* button : top().findChildren<QAbstractButton*>()) {
      if (!pages().isAncestorOf(button))
        add(fixedKeys, button->text());
    }
    for (int index = 0; index < pages().count(); ++index) {
      std::map<QString, QString> keys = fixedKeys;
      for (const auto* button : pages().widget(index)->findChildren<QAbstractButton*>())
        add(keys, button->text());
    }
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

/// Gives every bull of the list the same seven ancestors, who can be found, with figures taken from the sample.
void giveEveryAncestor(Database& database, List list, const Pedigree& tree) {
  const std::vector<Record> sires = database.rows(bullLayout(tree.sireLists.front()));
  const std::vector<Record> cows = database.rows(damLayout(breedOf(list)));
  ASSERT_GT(sires.size(), 5);
  Assignments codes;
  std::vector<Record> ancestors;
  for (const Kin& kin : allKin) {
    const QString code = QString("POPUP%1").arg(static_cast<int>(kin.relative));
    codes.push_back({kin.codeField, code});
    Record ancestor = kin.isCow() ? (cows.empty() ? Record(damLayout(breedOf(list))) : cows.front())
                                  : sires.at(static_cast<size_t>(kin.relative));
    ancestor.set(kin.isCow() ? "marca" : "m_sogg", code);
    ancestors.push_back(ancestor);
  }
  database.update(bullLayout(list), codes);
  for (const Record& ancestor : ancestors)
    database.insert(ancestor);
}

const Pedigree* pedigreeOf(const Page& page) {
  return std::get_if<Pedigree>(&page.content.content);
}

TEST_P(EveryCard, OpensEachPopupWhereItHidesNoNameAndNoOtherPopup) {
  installSample(breedOf(GetParam()));
  const Card card = cardOf(GetParam());
  const auto page = std::find_if(card.pages.begin(), card.pages.end(), pedigreeOf);
  ASSERT_NE(page, card.pages.end());
  giveEveryAncestor(database(), GetParam(), *pedigreeOf(*page));

  const auto expectClear = [&](const std::string& where) {
    const auto boxes = control(page->name).findChildren<QAbstractButton*>();
    for (const Kin& kin : allKin) {
      const QWidget& popup = control(kin.popup);
      ASSERT_TRUE(popup.isVisible()) << kin.popup << where;
      EXPECT_TRUE(popup.parentWidget()->rect().contains(popup.geometry())) << kin.popup << where;
      for (const auto* box : boxes)
        EXPECT_FALSE(box->parentWidget() == popup.parentWidget() && popup.geometry().intersects(box->geometry()))
            << kin.popup << " over " << box->objectName().toStdString() << where;
      for (const Kin& other : allKin)
        EXPECT_TRUE(other.relative == kin.relative || !popup.geometry().intersects(control(other.popup).geometry()))
            << kin.popup << " over " << other.popup << where;
    }
    // The granddam's, the largest, stands on the dam's half, whose one place for it is hers; the maternal grandsire's,
    // whose box stands over the middle, level with his box or under it, away from the paternal granddam's junction.
    EXPECT_GT(control(kinOf(Relative::damDam).popup).geometry().top(), control("toro").geometry().center().y())
        << where;
    EXPECT_GE(control(kinOf(Relative::damSire).popup).geometry().top(),
              control(QString("tree_") + kinOf(Relative::damSire).nameField).geometry().top())
        << where;
  };
  const auto open = [&](QSize window, std::initializer_list<Relative> order) {
    application().window().resize(window);
    openCard(GetParam());
    showPage(page->name);
    for (const Relative relative : order)
      click(QString("tree_") + kinOf(relative).nameField);
    settle();
  };

  using enum Relative;
  const std::vector<std::initializer_list<Relative>> orders{
      {sire, dam, damDam, sireSire, sireDamSire, damSire, damDamSire},
      {damDamSire, damDam, dam, damSire, sireDamSire, sireSire, sire},
      {sireSire, sireDamSire, damSire, damDamSire, sire, damDam, dam},
  };
  const QList<QSize> smallest{{1280, 720}, {1366, 768}};
  const QList<QSize> larger{{1600, 900}, {1280, 1024}, {1920, 1080}, {2560, 1440}};
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    for (const QSize window : language == Language::it ? smallest + larger : smallest) {
      for (const auto& order : orders) {
        open(window, order);
        expectClear(" at " + std::to_string(window.width()) + "x" + std::to_string(window.height()) + " in " +
                    codeOf(language).toStdString());
      }
    }
  }
  // Pop-ups that opened in a large window find room again in the smallest.
  open(larger.back(), orders.front());
  application().window().resize(smallest.front());
  settle();
  expectClear(" after the window shrank");
}

TEST_P(EveryCard, GivesEveryBoxOfTheTreeItsWholePlaceAndName) {
  installSample(breedOf(GetParam()));
  const Card card = cardOf(GetParam());
  const auto page = std::find_if(card.pages.begin(), card.pages.end(), pedigreeOf);
  ASSERT_NE(page, card.pages.end());
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    for (const QSize window :
         {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)}) {
      application().window().resize(window);
      openCard(GetParam());
      showPage(page->name);
      // What a box cuts, it notes as it paints.
      control(page->name).grab();
      const auto boxes = control(page->name).findChildren<QAbstractButton*>();
      ASSERT_EQ(boxes.size(), allKin.size() + 1);
      for (const auto* box : boxes) {
        const std::string where = box->objectName().toStdString() + " at " + std::to_string(window.width()) + "x" +
                                  std::to_string(window.height()) + " in " + codeOf(language).toStdString();
        EXPECT_THAT(cutTexts(*box), testing::IsEmpty()) << where;
        EXPECT_LE(box->heightForWidth(box->width()), box->height()) << where;
      }
    }
  }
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

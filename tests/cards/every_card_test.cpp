// What holds for every card of allCards().

#include "cards/card_test.h"
#include "cards/popup_place.h"
#include "cards/view/pedigree_view.h"
#include "cards/view/tree_box.h"
#include "support/pdf.h"
#include "ui/picture_view.h"
#include "ui/text_painter.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <random>

namespace vobrant::cards {
namespace {

class EveryCard : public CardTest, public testing::WithParamInterface<List> {
protected:
  /// Brings each enabled page to the front, where it must fit the window.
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

// Below the design size the card shrinks with the window, down to a small laptop's scaled screen.
TEST_P(EveryCard, FitsTheSmallWindowsInEveryLanguage) {
  installSample(breedOf(GetParam()));
  for (const QSize window : smallWindows) {
    SCOPED_TRACE(at(window));
    application().window().resize(window);
    for (const Language language : allLanguages) {
      storeLanguage(database(), language);
      openCard(GetParam());
      for (int bulls = 0; bulls < 5; ++bulls, next())
        turnPages();
    }
  }
}

// Every tab that can be chosen has a letter. Alt and a letter brings one tab to the front or presses one button: no
// other tab, nor a button of the header or of the page in front, may answer to the same letter, whichever tabs the bull
// enables.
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
      // A blank tab, which holds no page to choose, has nothing to mark.
      const bool isBlank = pages().tabText(index).trimmed().isEmpty();
      EXPECT_TRUE(isBlank ? !pages().isTabEnabled(index) : !keyOf(pages().tabText(index)).isEmpty())
          << pages().tabText(index).toStdString() << " in " << codeOf(language);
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

/// The sizes that maximised windows get, which lose the title bar and often a task bar, on screens from a small
/// laptop's scaled one up.
const std::vector<QSize> maximisedWindows{{1024, 600},  {1024, 697},  {1280, 641},  {1280, 649},  {1280, 661},
                                          {1280, 680},  {1280, 701},  {1366, 697},  {1366, 728},  {1366, 749},
                                          {1536, 793},  {1600, 881},  {1707, 889},  {1920, 1009}, {1920, 1040},
                                          {1920, 1061}, {2560, 1369}, {2560, 1421}, {3840, 2069}, {3840, 2141}};

/// Gives every bull of the list the same seven ancestors, who can be found, with figures taken from the sample, and
/// names and codes as long as a release holds them, of wide letters; and a short name as long and wide of his own.
void giveEveryAncestor(Database& database, List list, const Pedigree& tree) {
  const std::vector<Record> sires = database.rows(bullLayout(tree.sireLists.front()));
  const std::vector<Record> cows = database.rows(damLayout(breedOf(list)));
  ASSERT_GT(sires.size(), 5);
  Assignments codes{{"nome_sog_c", "WOODWARD MAXWELL"}};
  std::vector<Record> ancestors;
  for (const Kin& kin : allKin) {
    const QString code = QString("IT0%1").arg(30616364670 + static_cast<int>(kin.relative));
    const QString name = QString(kin.isCow() ? "MONTEMAGNO WOLFMARE GUENDALINA" : "WINDMOOR WHAMMER");
    codes.push_back({kin.codeField, code});
    codes.push_back({kin.nameField, name});
    Record ancestor = kin.isCow() ? (cows.empty() ? Record(damLayout(breedOf(list))) : cows.front())
                                  : sires.at(static_cast<size_t>(kin.relative));
    ancestor.set(kin.isCow() ? "marca" : "m_sogg", code);
    if (!kin.isCow())
      ancestor.set("nome_sog_c", name);
    ancestors.push_back(ancestor);
  }
  database.update(bullLayout(list), codes);
  for (const Record& ancestor : ancestors)
    database.insert(ancestor);
}

const Pedigree* pedigreeOf(const Page& page) {
  return std::get_if<Pedigree>(&page.content.content);
}

/// How a page with all seven pop-ups open breaks the rules of their places: each covers no other pop-up, no box, none
/// of the bull's figures, no mark and no picture; stands on its ancestor's half of the tree or level with its box (the
/// dam's alone may stand over the middle); and the box nearest to it, by its edges and by its middle, is its own.
std::vector<std::string> faultsOf(const PedigreeView& tree, const std::map<Relative, QRect>& places) {
  std::vector<std::string> faults;
  QList<QRect> boxes = tree.marks();
  std::map<Relative, QRect> own;
  for (const auto* box : tree.findChildren<TreeBox*>()) {
    boxes << box->geometry();
    for (const Kin& kin : allKin) {
      if (box->objectName() == QString("tree_") + kin.nameField)
        own[kin.relative] = box->geometry();
    }
  }
  QList<QRect> kept = boxes;
  for (const auto* part : tree.findChildren<QWidget*>()) {
    if (part->parentWidget() == &tree && part->isVisible() &&
        (qobject_cast<const PictureView*>(part) || part->objectName() == "dati_toro"))
      kept << part->geometry();
  }
  const int middle = tree.findChild<TreeBox*>("toro")->geometry().center().y();
  for (const auto& [relative, place] : places) {
    const std::string name = kinOf(relative).popup;
    const QRect& box = own.at(relative);
    if (!tree.contentsRect().contains(place))
      faults.push_back(name + " out of the page");
    for (const QRect& part : kept) {
      if (place.intersects(part))
        faults.push_back(name + " over a box, a mark or a figure");
    }
    for (const auto& [other, otherPlace] : places) {
      if (other < relative && place.intersects(otherPlace))
        faults.push_back(name + " over " + kinOf(other).popup);
    }
    // The rows of its box are its own as well, where the box stands over the middle.
    const bool isHome = kinOf(relative).isOnDamSide() ? place.top() > std::min(middle, box.top() - 1)
                                                      : place.bottom() <= std::max(middle, box.bottom());
    if (!isHome && relative != Relative::dam)
      faults.push_back(name + " on the other half");
    const Nearness nearness = nearnessOf(place, box, boxes);
    if (nearness.byEdges <= 0 || nearness.byMiddle <= 0)
      faults.push_back(name + " nearer another box");
  }
  return faults;
}

// Where a pop-up opens depends on nothing but the page's size and the bull: alone, with another, or last of all seven
// in any order, it opens at the same place; and there all seven keep the rules together. The sizes are those of
// maximised windows, which lose the title bar and often a task bar.
TEST_P(EveryCard, OpensEachPopupAtItsOwnPlaceWhateverElseIsOpen) {
  installSample(breedOf(GetParam()));
  const Card card = cardOf(GetParam());
  const auto page = std::find_if(card.pages.begin(), card.pages.end(), pedigreeOf);
  ASSERT_NE(page, card.pages.end());
  giveEveryAncestor(database(), GetParam(), *pedigreeOf(*page));

  const auto boxOf = [](Relative relative) { return QString("tree_") + kinOf(relative).nameField; };
  const auto close = [&](Relative relative) {
    QTest::mouseClick(&control(kinOf(relative).popup), Qt::LeftButton);
    settle();
  };
  std::mt19937 orders(19);
  std::vector<Relative> order;
  for (const Kin& kin : allKin)
    order.push_back(kin.relative);
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    for (const QSize window : maximisedWindows) {
      const std::string where = ' ' + at(window) + " in " + codeOf(language).toStdString();
      application().window().resize(window);
      openCard(GetParam());
      showPage(page->name);
      std::map<Relative, QRect> alone;
      for (const Relative relative : order) {
        click(boxOf(relative));
        ASSERT_TRUE(control(kinOf(relative).popup).isVisible()) << kinOf(relative).popup << where;
        alone[relative] = control(kinOf(relative).popup).geometry();
        close(relative);
      }
      const auto* tree = qobject_cast<const PedigreeView*>(control("toro").parentWidget());
      ASSERT_TRUE(tree);
      EXPECT_THAT(faultsOf(*tree, alone), testing::IsEmpty()) << where;
      // Where the page leaves room, no pop-up lies across a line of the tree, so none seems to hang on another branch.
      if (window.width() >= 1920 && window.height() >= 1009) {
        for (const auto& [relative, place] : alone) {
          for (const QRect& line : tree->lines())
            EXPECT_FALSE(place.intersects(line)) << kinOf(relative).popup << " across a line" << where;
        }
      }
      const auto expectAtHome = [&](const std::vector<Relative>& opened, const std::string& how) {
        for (const Relative relative : opened) {
          const QWidget& popup = control(kinOf(relative).popup);
          EXPECT_TRUE(popup.isVisible()) << kinOf(relative).popup << how << where;
          EXPECT_EQ(popup.geometry(), alone.at(relative)) << kinOf(relative).popup << how << where;
        }
      };
      for (size_t first = 0; first < order.size(); ++first) {
        for (size_t second = first + 1; second < order.size(); ++second) {
          for (const auto& pair : {std::vector{order[first], order[second]}, {order[second], order[first]}}) {
            for (const Relative relative : pair)
              click(boxOf(relative));
            expectAtHome(pair, " with " + std::string(kinOf(pair.front()).popup) + " first");
            for (const Relative relative : pair)
              close(relative);
          }
        }
      }
      for (int shuffle = 0; shuffle < (language == Language::it ? 24 : 6); ++shuffle) {
        std::shuffle(order.begin(), order.end(), orders);
        for (const Relative relative : order)
          click(boxOf(relative));
        // Opened again, a pop-up comes back to its place.
        close(order.front());
        click(boxOf(order.front()));
        expectAtHome(order, " with all seven, first " + std::string(kinOf(order.front()).popup));
        for (const Relative relative : order)
          close(relative);
      }
    }
  }
}

// A pop-up is a copy of its ancestor as the release holds him when it opens, also after another copy's import, which
// every write stands for here: that raises the revision of the table as an import does. One that is open meanwhile
// stays the copy that it is until it opens again.
TEST_P(EveryCard, OpensEachPopupOnTheReleaseAsItStandsWhenItOpens) {
  installSample(breedOf(GetParam()));
  const Card card = cardOf(GetParam());
  const auto page = std::find_if(card.pages.begin(), card.pages.end(), pedigreeOf);
  ASSERT_NE(page, card.pages.end());
  const Pedigree& pedigree = *pedigreeOf(*page);
  giveEveryAncestor(database(), GetParam(), pedigree);
  openCard(GetParam());
  showPage(page->name);
  const auto* tree = qobject_cast<const PedigreeView*>(control("toro").parentWidget());
  ASSERT_TRUE(tree);

  const Record bull = *view().current();
  const auto tableOf = [&](Relative relative) {
    return kinOf(relative).isCow() ? damLayout(breedOf(GetParam())) : bullLayout(pedigree.sireLists.front());
  };
  const auto rowOf = [&](Relative relative) {
    return where(kinOf(relative).isCow() ? "marca" : "m_sogg").is(bull.text(kinOf(relative).codeField));
  };
  const auto setMilk = [&](Relative relative, int milk) {
    database().update(tableOf(relative), {{"latte", milk}}, rowOf(relative));
  };
  const auto popupOf = [&](Relative relative) { return tree->findChild<QWidget*>(kinOf(relative).popup); };
  const auto open = [&](Relative relative) { click(QString("tree_") + kinOf(relative).nameField); };
  const auto close = [&](Relative relative) {
    QTest::mouseClick(popupOf(relative), Qt::LeftButton);
    settle();
  };
  const auto milkIn = [&](Relative relative) { return textIn(kinOf(relative).popup, "latte"); };

  for (const auto& [changed, openMeanwhile] :
       {std::pair{Relative::sireSire, Relative::dam}, {Relative::dam, Relative::sireSire}}) {
    const std::string how = std::string(kinOf(changed).popup) + " beside " + kinOf(openMeanwhile).popup;
    setMilk(changed, 755);
    setMilk(openMeanwhile, 755);
    open(changed);
    open(openMeanwhile);
    ASSERT_EQ(milkIn(changed), "755") << how;
    // While the release stands, nobody is sought again and the pop-up is the same.
    const QWidget* copy = popupOf(changed);
    close(changed);
    open(changed);
    EXPECT_EQ(popupOf(changed), copy) << how;

    setMilk(changed, 4321);
    setMilk(openMeanwhile, 4321);
    EXPECT_EQ(milkIn(changed) + ' ' + milkIn(openMeanwhile), "755 755") << how;
    close(changed);
    open(changed);
    EXPECT_EQ(milkIn(changed) + ' ' + milkIn(openMeanwhile), "4.321 755") << how;
    ASSERT_TRUE(popupOf(changed)->isVisible() && popupOf(openMeanwhile)->isVisible()) << how;
    const std::map<Relative, QRect> places{{changed, popupOf(changed)->geometry()},
                                           {openMeanwhile, popupOf(openMeanwhile)->geometry()}};
    EXPECT_THAT(faultsOf(*tree, places), testing::IsEmpty()) << how;
    close(changed);
    close(openMeanwhile);
  }

  // An ancestor whom the release no longer holds opens nothing, and is said to be missing as his absence says.
  QStringList told;
  for (const Relative relative : {Relative::sireSire, Relative::dam}) {
    open(relative);
    database().remove(tableOf(relative), rowOf(relative));
    close(relative);
    open(relative);
    const auto* popup = popupOf(relative);
    EXPECT_TRUE(!popup || popup->isHidden()) << kinOf(relative).popup;
    const Absence& absence = pedigree.popups.at(relative).absence;
    if (!absence.text.isEmpty())
      told << (absence.box == Absence::Box::information ? "inform: " : "say: ") + absence.text;
  }
  EXPECT_EQ(desktop().takeMessages(), told);
}

TEST_P(EveryCard, GivesEveryBoxOfTheTreeItsWholePlaceAndName) {
  installSample(breedOf(GetParam()));
  const Card card = cardOf(GetParam());
  const auto page = std::find_if(card.pages.begin(), card.pages.end(), pedigreeOf);
  ASSERT_NE(page, card.pages.end());
  giveEveryAncestor(database(), GetParam(), *pedigreeOf(*page));
  for (const Language language : allLanguages) {
    storeLanguage(database(), language);
    for (const QSize window : maximisedWindows) {
      application().window().resize(window);
      openCard(GetParam());
      showPage(page->name);
      // What a box cuts, it notes as it paints.
      control(page->name).grab();
      const auto boxes = control(page->name).findChildren<QAbstractButton*>();
      ASSERT_EQ(boxes.size(), allKin.size() + 1);
      for (const auto* box : boxes) {
        const std::string where =
            box->objectName().toStdString() + ' ' + at(window) + " in " + codeOf(language).toStdString();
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

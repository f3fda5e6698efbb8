/*
 * Exercises a few small leftovers that share nothing but the program around them: a listing of
 * character codes, three simple screens and a stored search. The screens are made by plain
 * functions that take the shell, and the search works on the database without a screen.
 */
#include "retired/morfjersey.h"
#include "retired/scratch_screens.h"
#include "retired/stored_query.h"
#include "support/program_test.h"

#include <QPlainTextEdit>

namespace vobrant {
namespace {

using RetiredScraps = ProgramTest;

TEST_F(RetiredScraps, Program1ListsTheCharactersOfTheCodePage) {
  shell().screens.open(program1(shell()));
  const QStringList lines = control<QPlainTextEdit>("listing").toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 51);
  // Line n holds code 100 + n, so index 28 is code 128 and index 50 is code 150, the last.
  EXPECT_EQ((QStringList{lines[0], lines[28], lines[50]}), (QStringList{"100 d", "128 €", "150 –"}));
}

TEST_F(RetiredScraps, OnlyTheEmptyFormFillsTheWindowAndOnlyThePictureCloses) {
  struct Case {
    std::unique_ptr<Screen> (*make)(Shell&);
    bool fillsWindow;
    QString button;
    bool staysOpen;
  };
  for (const Case& each :
       {Case{form1, true, {}, true}, {form2, false, "Command1", true}, {cards::morfjersey, false, "og5", false}}) {
    shell().screens.open(each.make(shell()));
    settle();
    // The name is taken before the click, because a screen that closes is no longer the one top()
    // returns.
    const QString name = top().objectName();
    EXPECT_EQ(top().size() == application().window().size(), each.fillsWindow) << name;
    if (!each.button.isEmpty())
      click(each.button);
    EXPECT_EQ(screenNames().contains(name), each.staysOpen) << name;
    goHome();
  }
}

TEST_F(RetiredScraps, TheStoredQuerySearchesTheProvenListAlone) {
  addBull(List::frpr, {{"m_sogg", "IT0771"}, {"rank", "99"}});
  addBull(List::frpr, {{"m_sogg", "IT0100"}, {"nome_sog_c", "77"}});
  addBull(List::frpr, {{"m_sogg", "IT0200"}, {"nome_sog_l", "ARGO 77 ET"}, {"rank", "80"}});
  addBull(List::frpe, {{"m_sogg", "IT0772"}});

  QStringList found;
  // IT0100 has 77 in nome_sog_c and no rank, and IT0772 is in frpe, so neither may appear.
  for (const Record& bull : storedQuery(database(), "77"))
    found << bull.layout().name() + ' ' + bull.text("m_sogg") + ' ' + bull.text("rank");
  EXPECT_THAT(found, testing::ElementsAre("cercatoro IT0771 99", "cercatoro IT0200 80"));
}

}  // namespace
}  // namespace vobrant

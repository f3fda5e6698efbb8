/*
 * Tests how screens stack: which of them take input, who becomes active when one closes, and how
 * type size, failures, captions and pictures reach them. The tests open small probe screens over
 * the main screen, work them through the driver, and read a shared log of activations and
 * closings. Messages and missing keys that a test provokes must be taken before it ends, or the
 * fixture's teardown fails.
 */
#include "support/program_test.h"
#include "ui/captions.h"
#include "ui/controls.h"

namespace vobrant {
namespace {

// A screen with one button that throws and one that closes it. It writes each activation to the
// log of the fixture, which it holds by reference and which must outlive it.
class Probe : public Screen {
public:
  Probe(Shell& shell, const QString& name, Kind kind, QStringList& log) : Screen(shell, name, kind), m_log(log) {
    body()->addLayout(
        row({pictureButton("fail", "vede.ico", "", [] { throw Failure("disco pieno"); }), exitButton("exit")}));
  }

private:
  void activated() override { m_log << "active " + objectName(); }

  QStringList& m_log;
};

class Screens : public ProgramTest {
protected:
  void open(const QString& name, Screen::Kind kind) {
    // The callback runs when the screen closes and stands for the opener's continuation; the log
    // thus shows its place among the activations.
    shell().screens.open(std::make_unique<Probe>(shell(), name, kind, log), [this, name] { log << "closed " + name; });
    settle();
  }

  QStringList log;
};

TEST_F(Screens, AModalOneBlocksAllBeforeItAndAModelessOneOutlivesItsOpener) {
  open("card", Screen::Kind::page);
  open("picture", Screen::Kind::floating);
  EXPECT_TRUE(isUsable("card/exit"));
  EXPECT_FALSE(isUsable("titolo/og01"));

  open("prompt", Screen::Kind::dialog);
  EXPECT_FALSE(isUsable("card/exit"));
  EXPECT_FALSE(isUsable("picture/exit"));

  // A bare name is sought on the last opened screen, so this closes the prompt, and the card's own
  // exit can be used again.
  click("exit");
  click("card/exit");
  EXPECT_EQ(screenNames(), (QStringList{"titolo", "picture"}));
  EXPECT_TRUE(isUsable("picture/exit"));
  EXPECT_TRUE(isUsable("titolo/og01"));
}

TEST_F(Screens, TheOpenerContinuesAndThenBecomesActiveWithItsFocusBack) {
  open("list", Screen::Kind::page);
  press(Qt::Key_Tab);
  open("prompt", Screen::Kind::dialog);
  // Two buttons, with the focus first on "fail": three tabs go to exit, fail, exit. The focus must
  // therefore go round within the dialog for Return to close it.
  for (int times = 0; times < 3; ++times)
    press(Qt::Key_Tab);
  press(Qt::Key_Return);
  EXPECT_EQ(log, (QStringList{"active list", "active prompt", "closed prompt", "active list"}));
  EXPECT_EQ(application().window().focusWidget(), &control("exit"));
}

TEST_F(Screens, TypeGrowsWithTheWindowAlsoOnScreensOpenedLater) {
  application().window().resize(2560, 1440);
  settle();
  open("list", Screen::Kind::page);
  // og06 was there before the window grew, while "exit" came after it; both must end at the same
  // size.
  EXPECT_GT(control("titolo/og06").font().pixelSize(), theme::fontSize);
  EXPECT_EQ(control("exit").font().pixelSize(), control("titolo/og06").font().pixelSize());
}

TEST_F(Screens, AFailureBecomesAStopBox) {
  open("list", Screen::Kind::page);
  click("fail");
  EXPECT_EQ(desktop().takeMessages(), QStringList{"stop: disco pieno"});
}

TEST_F(Screens, CaptionRunsShowOutsideTextAsWrittenAndKeepWhatTheDictionaryLacks) {
  const Layout& table = generalDictionaryLayout();
  // The plain ampersand is doubled so that Qt shows it, and the backslash with "<" becomes the
  // mark of the shortcut letter. The row has no tip, so the earlier one stays; the next row has a
  // tip but no caption, which empties its label.
  database().insert(Record(table, {{"form", "prova"}, {"label", "o01"}, {"it", "Arti & \\<Piedi"}}));
  database().insert(Record(table, {{"form", "prova"}, {"label", "o02"}, {"ittip", "<b>x"}}));
  QWidget page;
  QPushButton* button = makeButton("og01", "default");
  QLabel* emptied = makeLabel("og02", "default");
  QLabel* kept = makeLabel("og03", "default");
  page.setLayout(row({button, emptied, kept}));
  setTip(button, "earlier");

  carica_etichette(page, workspace().generalDictionary(), {"provao", 1, 9, CaptionRun::Target::captionAndTip});
  EXPECT_EQ(button->text(), "Arti && &Piedi");
  EXPECT_EQ(button->toolTip(), "earlier");
  EXPECT_EQ(emptied->text(), "");
  EXPECT_THAT(emptied->toolTip(), HasText("&lt;b&gt;x"));
  EXPECT_EQ(kept->text(), "default");
  EXPECT_EQ(takeMissingKeys(), QStringList{"dizionario provao03"});
}

TEST_F(Screens, APictureOfTheWorkingFolderReplacesOurOwn) {
  QImage own(7, 5, QImage::Format_RGB32);
  own.fill(Qt::red);
  own.save(workspace().pathOf("kerdo.jpg"));
  EXPECT_EQ(Pictures(folder()).picture("kerdo.jpg").size(), QSizeF(7, 5));
  EXPECT_FALSE(Pictures(folder()).picture("bugs! my computer.ico").isNull());
}

}  // namespace
}  // namespace vobrant

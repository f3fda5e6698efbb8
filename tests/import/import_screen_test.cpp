#include "support/program_test.h"

#include <QGuiApplication>

namespace vobrant {
namespace {

class ImportScreen : public ProgramTest {
protected:
  // The folder must be queued before the click that asks for it; `nullopt` stands for a cancelled
  // picker. Whatever the outcome, the run has to end with the main screen alone and no busy cursor
  // left behind.
  void run(int option, const std::optional<QString>& release) {
    click("og04");
    click("option" + QString::number(option));
    desktop().folders << release;
    click("Command1");
    EXPECT_EQ(screenNames(), QStringList{"titolo"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

  QTemporaryDir releases;
};

TEST_F(ImportScreen, LoadsEachSampleAndTheMainScreenCountsIt) {
  int option = 0;
  for (Breed breed : {Breed::frisona, Breed::bruna, Breed::pezzataRossa, Breed::jersey}) {
    const QString release = releases.filePath(nameOf(breed));
    // Gives 41, 42, 43 and 44 bulls in turn, so a count left over from the breed before cannot
    // pass for the new one.
    const int provenBulls = 40 + ++option;
    writeSample(breed, release, provenBulls);
    run(option, release);
    const int genomic = database().count(bullLayout(provenListOf(breed)), where("stato").is("GE"));
    EXPECT_EQ(text("titolo"), workspace().breedRecord(breed).title());
    // The main screen leaves out the bulls with stato GE, though they lie in the same table as the
    // others.
    EXPECT_THAT(text("label6").toStdString(), testing::EndsWith(" n. " + std::to_string(provenBulls - genomic)));
  }
}

TEST_F(ImportScreen, ClosesAfterARunThatLoadsNothing) {
  run(1, std::nullopt);
  run(1, releases.path());
  // The Jersey sample is read as the wrong breed twice: option 2 passes over it in silence, option
  // 3 stops with a message. Neither loads a row.
  writeSample(Breed::jersey, releases.path(), 5);
  run(2, releases.path());
  EXPECT_THAT(desktop().takeMessages(), testing::IsEmpty());
  run(3, releases.path());
  EXPECT_EQ(desktop().takeMessages(), QStringList{"stop: DATI NON PEZZATA ROSSA"});
  EXPECT_EQ(text("titolo"), "ARCHIVI VUOTI");
}

TEST_F(ImportScreen, OpensItsFolderPickerAtTheLastFolderChosenForAnImport) {
  const QString release = releases.filePath("a");
  writeSample(Breed::frisona, release, 5);
  run(1, release);
  run(2, std::nullopt);
  run(1, releases.path());  // Holds no release, but is where the user looked.

  const QTemporaryDir sheets;
  // Printing asks for a folder too. It starts at the workspace's folder and must not move the
  // starting point of the next import.
  VistaLista view(database(), List::frpr);
  application().wiring().openPrint(view, {});
  settle();
  doubleClickCell("catalogue", 1);
  desktop().folders << sheets.path();
  click("i06");
  click("i05");
  run(1, std::nullopt);

  // The second start is the release just loaded; the third is the same, because the run between
  // them was cancelled.
  EXPECT_EQ(desktop().folderStarts,
            (QStringList{workspace().folder(), release, release, workspace().folder(), releases.path()}));
}

TEST_F(ImportScreen, LeavesTheMainScreenUsableAndRebuildsWithoutAFolder) {
  database().dropTags(generalDictionaryLayout());
  click("og04");
  // Clicks the main screen's own button while the import screen is open, which must not open a
  // second one.
  click("titolo/og04");
  EXPECT_EQ(screenNames(), (QStringList{"titolo", "servizi"}));
  click("option5");
  click("Command1");
  EXPECT_EQ(screenNames(), QStringList{"titolo"});
  // The indexes were dropped at the start, so building them can only fail with this message if
  // option 5 has built them again.
  EXPECT_THAT(failureOf([&] { database().buildTags(generalDictionaryLayout()); }), HasText("already exists"));
}

}  // namespace
}  // namespace vobrant

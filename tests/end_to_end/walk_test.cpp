/*
 * Leads the real program, once for each breed, from an empty folder through import, lists, cards,
 * prints and export, then starts it again to see that its choices were kept. The test calls the
 * fixture's steps in a fixed order, since each step relies on the screen that the one before
 * leaves open. The names to expect come from a workspace opened on the program's own folder, and
 * the printed words from the jobs that reached the print server.
 */
#include "lists/browser_profile.h"
#include "printing/cups_server.h"
#include "real_program.h"
#include "sample/sample.h"
#include "support/expectations.h"
#include "support/pdf.h"

namespace vobrant {
namespace {

constexpr int provenBulls = 35;  // As many as a list print takes unless told otherwise.

// Only a browser has this button.
constexpr char browserMark[] = "nofilter.bmp";

/// A new user's way through the real program: from an empty folder to prints on a real print server.
class Walk : public testing::TestWithParam<Breed> {
protected:
  // Waits for the main window to have the keyboard again, or the next keys could still go to the
  // dialog.
  void chooseFolder(const QString& path) {
    program.seeWindow("Find Directory");
    program.type(path);
    program.press("Return");
    program.seeWindow("Vobrant");
  }

  void importRelease(const QString& association) {
    writeSample(GetParam(), outside.filePath("release"), provenBulls);
    program.clickButton("import.ico");
    program.see("Riordina");
    // Goes down once for each option above the wanted one: not at all for KERDO, twice for TOLSEC,
    // three times for JERSEY.
    for (const char* option : {"KERDO", "MIVET", "TOLSEC", "JERSEY"}) {
      if (option == association)
        break;
      program.press("Down");
    }
    program.press("Tab Return");
    chooseFolder(outside.filePath("release"));
    program.see("Tori provati");
  }

  // The mark must show before the click, so that the button pressed is the browser's own, and must
  // be gone after it, so that the next step does not act on the browser while the new screen is
  // still to come.
  void openFromBrowser(const QString& picture) {
    program.seeButton(browserMark);
    program.clickButton(picture);
    program.loseButton(browserMark);
  }

  QString printed() {
    // Jobs of earlier prints stay in the list, so only a longer list means that this one has
    // arrived.
    const qsizetype earlier = cups.jobs().size();
    program.clickButton("print.bmp");
    program.seeWindow("Print");
    program.press("Return");
    program.seeWindow("Vobrant");
    QString words;
    program.waitUntil("the whole print job", [&] {
      // A job may be there before it is complete. Reading it then fails, which counts as not yet,
      // and the next poll tries again.
      return cups.jobs().size() > earlier && failureOf([&] { words = readPdf(cups.jobs().back()).words(); }).isEmpty();
    });
    return words;
  }

  void sortAndFilter() {
    program.seeButton(browserMark);
    // Not a click: on a busy machine the release of the button may close the list that its press has opened.
    program.turnWheel("ordine di", {60, 0});
    openFromBrowser("filter.bmp");
    program.press("Tab Down");
    program.clickButton("import.ico");
    program.see("Filtro:");
    program.clickButton(browserMark);
  }

  void findAndPrintCard(const Record& bull) {
    openFromBrowser("import.ico");
    program.type(bull.text("m_sogg").toLower());
    program.press("Return");
    program.clickButton("arw01lt.ico");
    openFromBrowser("vede.ico");
    program.clickButton("vede.ico");
    program.seeButton("zoom_in.ico");
    EXPECT_THAT(printed(), HasText(bull.text("nome_sog_l")));
    program.clickButton("porta.bmp");
    program.loseButton("zoom_in.ico");
    if (GetParam() != Breed::frisona)  // Its cards close with their report.
      program.clickButton("porta.bmp");
    program.clickButton(browserMark);
  }

  void printAndExportList(const Record& bull) {
    openFromBrowser("print.bmp");
    program.press("Tab Down");
    EXPECT_THAT(printed(), testing::AllOf(HasText(bull.text("nome_sog_c")), HasText("Media")));
    if (GetParam() != Breed::pezzataRossa) {
      const QTemporaryDir sheets;
      program.clickButton("excel.ico");
      chooseFolder(sheets.path());
      // The file can exist before anything is written to it, so its size is what counts. A new
      // QFileInfo is made for each poll because one object remembers what it read first.
      program.waitUntil("the sheet", [&] { return QFileInfo(sheets.filePath("PRODUZIONE.xls")).size() > 0; });
    }
    program.clickButton("porta.bmp");
  }

  void reRank(const QString& picture, const Record& bull) {
    openFromBrowser(picture);
    program.clickButton("import.ico");
    program.clickButton("print.bmp");
    program.seeButton("zoom_in.ico");
    EXPECT_THAT(printed(), testing::AllOf(HasText(bull.text("nome_sog_c")), HasText("dati non ufficiali")));
    program.clickButton("porta.bmp");
    // Shows that the report has closed, so that the next click on porta.bmp leaves the screen
    // beneath it and does not hit the report's own button.
    program.seeButton("wzundo.bmp");
    program.clickButton("porta.bmp");
  }

  // Takes a bull from the first subset of the list's profile, under the condition that the profile
  // gives for it. If no bull meets that, value() throws and the test fails.
  static Record bullInSight(const Workspace& workspace, List list) {
    const Condition inSight = browserProfile(list, GenomicMode::proven).subsets.front().members;
    return workspace.database().first(bullLayout(list), inSight).value();
  }

  // The program comes last and is therefore ended first, while the print server and the release
  // folder are still there.
  CupsServer cups;
  QTemporaryDir outside;
  RealProgram program;
};

TEST_P(Walk, LeadsFromAnEmptyFolderThroughEveryListAndKeepsItsChoices) {
  // Indexed by the value of the breed, so the order has to be that of the Breed enumeration. It
  // differs from the order of the options on the import screen.
  constexpr std::array associations{"KERDO", "JERSEY", "MIVET", "TOLSEC"};
  program.start();
  program.see("ARCHIVI VUOTI");
  importRelease(associations[static_cast<size_t>(GetParam())]);
  const Workspace folder(program.folder());

  for (List list : listsOf(GetParam())) {
    SCOPED_TRACE(nameOf(list));
    // A proven list is not chosen here, as the assertion below expects it to be the current one
    // already. Another is clicked by the first two words of its name.
    if (kindOf(list) != ListKind::proven) {
      program.clickButton("cow.ico");
      program.loseButton("cow.ico");
      program.clickWords(folder.breedRecord(GetParam()).listName(kindOf(list)).section(u' ', 0, 1));
      program.clickButton("porta.bmp");
      program.seeButton("cow.ico");
    }
    // The walk goes on only if the program has stored the choice, because the bull to expect is
    // taken from this list.
    ASSERT_EQ(folder.config().razza, list);

    const Record bull = bullInSight(folder, list);
    program.clickButton("vede.ico");
    sortAndFilter();
    findAndPrintCard(bull);
    if (list == List::frpr || list == List::brpr)
      reRank(list == List::frpr ? "bugs! my computer.ico" : "quadrifoglio.ico", bull);
    printAndExportList(bull);
    program.seeButton(browserMark);
    program.clickButton("porta.bmp");
    program.seeButton("cow.ico");
  }

  program.clickWords("Lingua", {0, -45});
  program.clickWords("English");
  program.clickButton("porta.bmp");
  program.clickWords("Exit", {0, -45});
  EXPECT_EQ(program.waitForExit(), 0);

  // The second start must come up in English and with the list that the loop visited last.
  program.start();
  program.see("Open the bull list");
  EXPECT_EQ(folder.config().razza, listsOf(GetParam()).back());
}

INSTANTIATE_TEST_SUITE_P(, Walk, testing::ValuesIn(allBreeds),
                         [](const auto& breed) { return nameOf(breed.param).toStdString(); });

}  // namespace
}  // namespace vobrant

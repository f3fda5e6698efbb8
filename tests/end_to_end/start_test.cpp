/*
 * Starts the real program in an empty folder and beside a file that is no database, and judges it
 * by its screen, its exit code and what is left of the file.
 */
#include "real_program.h"
#include "support/expectations.h"

namespace vobrant {
namespace {

TEST(RealStart, ShowsTheEmptyArchiveAndEndsOnlyByItsExitButton) {
  RealProgram program;
  program.start();
  program.see("ARCHIVI VUOTI");
  program.see("Effettuare import archivi");

  // Neither of these two requests to close may end the program, which must still answer the import
  // button afterwards.
  program.run("wmctrl", {"-c", "Vobrant 5.3c 6/12/2018"});
  program.press("alt+F4");
  program.clickButton("import.ico");
  program.see("Riordina");
  EXPECT_TRUE(program.isRunning());

  program.clickWords("Esci", {0, -45});
  EXPECT_EQ(program.waitForExit(), 0);
}

TEST(RealStart, NamesAFileThatIsNoDatabaseAndLeavesIt) {
  RealProgram program;
  QFile file(program.folder() + "/vobrant.db");
  ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
  file.write("my notes");
  program.start();
  program.see("archivio di Vobrant");
  program.seeWindow("ATTENZIONE");
  program.press("Return");
  EXPECT_EQ(program.waitForExit(), 1);
  file.seek(0);
  EXPECT_EQ(file.readAll(), "my notes");
}

}  // namespace
}  // namespace vobrant

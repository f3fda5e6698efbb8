/*
 * Checks, on Unix, that an index file held by a second process stops a choice of order, and that
 * the death of the holder frees it.
 */
#include "store/file_hold.h"
#include "support/browser_test.h"

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vobrant {
namespace {

using OrderFile = BrowserTest;

TEST_F(OrderFile, IsRefusedWhileAnotherProcessHoldsItAndFreeOnceThatIsKilled) {
  addHerd(List::frpr);
  offerOnly(Breed::frisona, {{"campo", "latte"}, {"tipo", "N"}});
  openList(List::frpr);

  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const auto hold = FileHold::take(workspace().pathOf("indfrpr.idx"));
    raise(SIGSTOP);
    _exit(0);
  }
  // Returns once the child has stopped itself, so the hold is already taken when the order is
  // chosen.
  waitpid(holder, nullptr, WUNTRACED);
  EXPECT_NO_THROW(choose("Combo2", 0));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(desktop().takeMessages(), QStringList{"stop: Impossibile creare Indice. Altro utente usa il file"});
  EXPECT_EQ(current(), "BRUTO");

  // The file outlives its holder, so its mere existence must not count as a hold.
  ASSERT_TRUE(QFile::exists(workspace().pathOf("indfrpr.idx")));
  choose("Combo2", 0);
  EXPECT_EQ(names(), "ASSO BRUTO BRAVO BRUNO ZORRO");
}

}  // namespace
}  // namespace vobrant
#endif

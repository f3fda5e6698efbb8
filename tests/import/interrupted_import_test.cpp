/*
 * Runs a real import in a forked child whose disk writes give out after a set number, and checks
 * from the parent that the database is intact and holds one release whole. The loop allows more
 * writes each time until an import completes, so the cut falls at many different points. The suite
 * runs once with a child that is killed and once with a disk that is full.
 */
#include "import/import_fixture.h"

#ifdef Q_OS_UNIX

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vobrant {
namespace {

// Stands between SQLite and the disk, and lets only so many writes through.
namespace disk {

int writesLeft = 0;
bool killsWhenSpent = false;

// Has the signature of `pwrite`, whose place it takes. Once the allowance is spent, either the
// process dies on the spot with no chance to clean up, or SQLite is told that the disk is full and
// can roll back.
ssize_t write(int file, const void* bytes, size_t size, off_t place) {
  if (writesLeft-- > 0)
    return pwrite(file, bytes, size, place);
  if (killsWhenSpent)
    raise(SIGKILL);
  errno = ENOSPC;
  return -1;
}

void failAfter(int writes, bool kills) {
  writesLeft = writes;
  killsWhenSpent = kills;
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  // SQLite may write through either call, depending on how it was built, so both are replaced.
  // This happens in the child alone, and the parent's SQLite keeps its own calls.
  for (const char* call : {"pwrite", "pwrite64"})
    system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
}

}  // namespace disk

// Doubles as the child's exit status, so the values must fit in one byte.
enum Ending { completed, diskFull, otherFailure, killed };

class InterruptedImport : public ImportFixture, public testing::WithParamInterface<Ending> {
protected:
  // More than SQLite's cache holds, so that pages reach the file long before the commit.
  static void writeRelease(const TestRelease& release, const QString& mark) {
    const Layout record = releaseLayout(Breed::frisona, ReleaseFile::bulls);
    const Record bull(record, {{"stato", "PR"}, {"m_sogg", mark}});
    release.append(ReleaseFile::bulls, fixedWidthLine(bull).repeated(7000));
    release.write(ReleaseFile::dams, {{{"marca", mark}}});
    release.write(ReleaseFile::printHeads, {{{"titolo", mark}}});
  }

  Ending importInAnotherProcess(const TestRelease& release, int writes) const {
    // The child must leave through `_exit`: an ordinary return would run the rest of the test and
    // the destructors that delete the parent's temporary folders.
    const pid_t child = fork();
    if (child == 0) {
      disk::failAfter(writes, GetParam() == killed);
      const QString failure = failureOf([&] {
        // An SQLite connection must not be carried across a fork, so the child opens its own.
        Workspace copy(folder.path());
        importRelease(copy.database(), release.breed(), release.folder());
      });
      _exit(failure.isEmpty() ? completed : failure.contains("il disco è pieno") ? diskFull : otherFailure);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
      return static_cast<Ending>(WEXITSTATUS(status));
    return WTERMSIG(status) == SIGKILL ? killed : otherFailure;
  }

  QString marks() const {
    // Joins each bull code to its number of rows, so a whole release reads "OLD7000 OLD OLD" and a
    // mixture of the two would show.
    return sql("SELECT m_sogg || count(*) FROM frpr GROUP BY m_sogg UNION ALL SELECT marca FROM fr_cow "
               "UNION ALL SELECT titolo FROM t_stampa_fr")
        .join(' ');
  }
};

TEST_P(InterruptedImport, LeavesTheOldDataOrTheNew) {
  const TestRelease former(Breed::frisona);
  const TestRelease latest(Breed::frisona);
  writeRelease(former, "OLD");
  writeRelease(latest, "NEW");
  load(former);

  int interruptions = 0;
  // Allows 1, 5, 25, 125, 275, 425 writes and so on: close together at the start, then 150 apart.
  // A failed run leaves the old data, so the next starts from the same state.
  for (int writes = 1;; writes += std::min(writes * 4, 150), ++interruptions) {
    const Ending ending = importInAnotherProcess(latest, writes);
    ASSERT_EQ(sql("PRAGMA integrity_check").join(' '), "ok") << writes;
    if (ending == completed)
      break;
    ASSERT_EQ(ending, GetParam()) << writes;
    ASSERT_EQ(marks(), "OLD7000 OLD OLD") << writes;
  }
  // Guards against an import so short that hardly any run was cut off.
  EXPECT_GT(interruptions, 5);
  EXPECT_EQ(marks(), "NEW7000 NEW NEW");
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedImport, testing::Values(killed, diskFull),
                         [](const auto& info) { return info.param == killed ? "AKill" : "AFullDisk"; });

}  // namespace
}  // namespace vobrant

#endif

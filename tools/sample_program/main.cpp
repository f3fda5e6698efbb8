// vobrant-sample: writes the sample releases, or imports a release into the current directory.

#include "base/failure.h"
#include "import/release_import.h"
#include "sample/sample.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>

namespace vobrant {
namespace {

constexpr int mostBulls = 999'999;  // What a position field holds.

constexpr char usage[] =
    "vobrant-sample write DIR [BULLS]   writes four releases into DIR/fr, je, br and pr, each with BULLS proven bulls\n"
    "vobrant-sample load BREED DIR      imports the release in DIR into the current directory; BREED: fr, je, br, pr\n";

// The current directory serves as the workspace. The two outcomes checked here become failures, so
// that the program ends with 1.
void load(Breed breed, const QString& folder) {
  Workspace workspace(QDir::currentPath());
  const ImportOutcome outcome = importRelease(workspace.database(), breed, folder);
  if (outcome == ImportOutcome::noBullFile)
    throw Failure("Manca INFOTORI.DAT in " + folder);
  if (outcome == ImportOutcome::anotherBreed)
    throw Failure(QString("I dati in %1 sono di un'altra razza").arg(folder));
}

// False when the words are no command.
bool run(const QStringList& words) {
  // value(0) gives an empty string when there are no words at all, where words[0] would be out of
  // range.
  if (words.value(0) == "write" && (words.size() == 2 || words.size() == 3)) {
    // toInt gives 0 for text that is no number, so the range check below turns that away too.
    const int bulls = words.size() == 3 ? words[2].toInt() : usualSampleSize;
    if (bulls < 1 || bulls > mostBulls)
      return false;
    writeSamples(words[1], bulls);
    return true;
  }
  if (words.value(0) == "load" && words.size() == 3) {
    // The breed may be typed in capitals: FR finds fr.
    const auto breed = std::ranges::find(allBreeds, words[1].toLower(), [](Breed each) { return nameOf(each); });
    if (breed == allBreeds.end())
      return false;
    load(*breed, words[2]);
    return true;
  }
  return false;
}

}  // namespace
}  // namespace vobrant

// Ends with 0 after a command has run, with 2 and the usage when the words were no command, and
// with 1 when a Failure was thrown.
int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  try {
    // mid(1) drops the program's own name, so that the command is word 0.
    if (vobrant::run(QCoreApplication::arguments().mid(1)))
      return 0;
    std::cerr << vobrant::usage;
    return 2;
  } catch (const vobrant::Failure& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}

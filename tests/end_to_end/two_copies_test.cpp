/*
 * Browses and saves filters in this process while a second one imports into the same folder, and
 * checks that a list never mixes two releases and that no saved filter is lost. The rankings of
 * both sample releases are taken beforehand. The importer then loads the two in turn, and each
 * list shown has to agree with one of the rankings.
 */
#include "data/saved_sets.h"
#include "sample/sample.h"
#include "support/browser_test.h"

#include <QProcess>

namespace vobrant {
namespace {

using TwoCopies = BrowserTest;

TEST_F(TwoCopies, OneBrowsesAndSavesWhileTheOtherImportsAgainAndAgain) {
  const QTemporaryDir releases;
  QList<QStringList> rankings;
  // The releases have 70 and 120 bulls, so even their lengths tell them apart.
  for (const int size : {0, 1}) {
    writeSample(Breed::bruna, releases.filePath(QString::number(size)), 70 + 50 * size);
    installSample(Breed::bruna, 70 + 50 * size);
    QStringList& ranking = rankings.emplace_back();
    for (const Record& bull : database().rows(bullLayout(List::brpr), {.order = {ascending("n_ilq")}}))
      ranking << bull.text("nome_sog_c");
  }
  // Rows stay blank for the moment between an import and the view's renewal.
  const auto isOfOneRelease = [&](const QStringList& shown) {
    // The number of rows must agree as well, and a blank name fits whatever bull is ranked in its
    // place.
    return std::ranges::any_of(rankings, [&](const QStringList& ranking) {
      return std::equal(shown.begin(), shown.end(), ranking.begin(), ranking.end(),
                        [](const QString& name, const QString& ranked) { return name.isEmpty() || name == ranked; });
    });
  };
  openList(List::brpr);

  QProcess importer;
  importer.setWorkingDirectory(folder());
  QStringList saved;
  for (int round = 0; round < 8; ++round) {
    importer.start(VOBRANT_PROGRAMS "/vobrant-sample", {"load", "br", releases.filePath(QString::number(round % 2))});
    ASSERT_TRUE(importer.waitForStarted());
    // The body runs at least once in each round, even if the import is over at once.
    do {
      click("fine");
      EXPECT_TRUE(isOfOneRelease(cells("Grid1", columnOf("nome_sog_c"))));
      click("og08");
      choose("saved", "DA FORMAGGIO");
      // The running count makes each title unique, from "MIO 0" on.
      saved << "MIO " + QString::number(saved.size());
      type("title", saved.back());
      click("i01");
      click("i04");
      click("og07");
      click("su");
      top().dismiss();
      settle();
    } while (importer.state() != QProcess::NotRunning);
    ASSERT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
  }

  click("inizio");
  // The last round is number 7, which loads release 1, so the last ranking must be on show.
  EXPECT_EQ(names(), rankings.back().join(' '));
  const SavedSets filters(database(), savedFilterTables(Breed::bruna));
  QStringList kept;
  for (const SavedSet& filter : filters.heads()) {
    // A filter whose rows were lost is left out here, and so fails the comparison below.
    if (filter.del && !filters.rowsOf(filter).empty())
      kept << filter.titolo;
  }
  EXPECT_EQ(kept, saved);
}

}  // namespace
}  // namespace vobrant

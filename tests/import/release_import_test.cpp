/*
 * Checks what an import does to the database: which files it reads, which tables it replaces, what
 * it must leave to the user, and which list is current afterwards. Each test writes a small
 * release, loads it and looks at the rows. A release needs at least one bull to be loaded, so
 * `writeOneBull` comes first in most tests, and those on refusals compare the whole content to
 * show that nothing was half done.
 */
#include "data/saved_sets.h"
#include "import/import_fixture.h"

namespace vobrant {
namespace {

using enum Breed;
using enum ReleaseFile;

class ReleaseImport : public ImportFixture {
protected:
  static void writeOneBull(const TestRelease& release) { release.write(bulls, {bullOf(release.breed())}); }
};

TEST_F(ReleaseImport, RefillsTheSideTablesOfEveryBreed) {
  for (Breed breed : allBreeds) {
    const TestRelease release(breed);
    const QString name = nameOf(breed);
    writeOneBull(release);
    release.write(dams, {{{"per_gra", 375}, {"per_pro", 309}, {"ilqm", 987}, {"icm", 1.25}}});
    release.write(deviations, {{{"latte", 650}}});
    release.write(breedRecord, {{{"attivo", true}, {"r1", name}}});
    for (ReleaseFile file : {dictionary, generalDictionary, catalogue})
      release.write(file, {{{"it", name}}});
    release.write(centres, {{{"ragsoc", name}}});
    // The file must be found although its name is now in mixed case.
    QFile::rename(release.pathOf(dams), release.folder() + "/InfoCows.dat");
    load(release);

    // The percentages come in hundredths, so 375 reads as 3.75, while icm keeps its 1.25. Jersey
    // alone has ilqm in tenths: 987 becomes 98.7.
    const Record dam = database.first(damLayout(breed)).value();
    EXPECT_EQ((QStringList{dam.text("per_gra"), dam.text("per_pro"), dam.text("icm"), dam.text("ilqm")}).join(' '),
              breed == jersey ? "3.75 3.09 1.25 98.7" : "3.75 3.09 1.25 987");
    EXPECT_EQ(database.first(deviationLayout(breed)).value().number("latte"), 650);
    EXPECT_EQ(workspace.breedRecord(breed).line(1), name);
    EXPECT_EQ(column(dictionaryLayout(breed), "it").join(' '), name);
    EXPECT_EQ(column(catalogueLayout(breed), "it").join(' '), name);
    // These two tables are shared between breeds. Jersey leaves the general dictionary as Frisona
    // wrote it, and Bruna and Pezzata Rossa leave the centres as Jersey wrote them. The expected
    // values therefore depend on the order of `allBreeds`, with Frisona just before Jersey and the
    // other two after it.
    EXPECT_EQ(column(generalDictionaryLayout(), "it").join(' '), breed == jersey ? "fr" : name);
    EXPECT_EQ(column(centreLayout(), "ragsoc").join(' '), breed == frisona ? "fr" : "je");
  }
}

TEST_F(ReleaseImport, ReadsAFileOnlyBesideTheOneItDependsOn) {
  const TestRelease release(bruna);
  writeOneBull(release);
  release.write(filterHeads, {{{"num", 1}}});
  load(release);
  const auto before = contentOf(database);

  // Now the filter rows come without their heads and the deviations without a breed record. Both
  // are passed over, yet the import counts as loaded because the bull file is there.
  QFile::remove(release.pathOf(filterHeads));
  release.write(filterRows, {{{"num", 1}}});
  release.write(deviations, {{{"trk", "C"}}});
  EXPECT_EQ(load(release), ImportOutcome::loaded);
  // Without the bull file nothing is read, not even a dams file that is in order.
  QFile::remove(release.pathOf(bulls));
  release.write(dams, {{{"marca", "IT1"}}});
  EXPECT_EQ(load(release), ImportOutcome::noBullFile);
  EXPECT_TRUE(contentOf(database) == before);
}

TEST_F(ReleaseImport, ReplacesOnlyTheBreedsOwnSortOrders) {
  // Starts from an empty catalogue, so that the expected list holds only the rows put in here.
  database.remove(sortCatalogueLayout());
  for (const char* group : {"brpr", "frpr", "brpe", "prpr"})
    database.insert(Record(sortCatalogueLayout(), {{"tabella", group}}));
  const TestRelease release(bruna);
  writeOneBull(release);
  release.write(sortCatalogue, {{{"tabella", "brpe"}}});
  load(release);
  // Both Bruna rows have gone, though the release brings only brpe, and the new one stands at the
  // end. The rows of the other breeds keep their places.
  EXPECT_EQ(column(sortCatalogueLayout(), "tabella").join(' '), "frpr prpr brpe");
}

TEST_F(ReleaseImport, MakesTheProvenListCurrentInAModeThatItHas) {
  using enum GenomicMode;
  // Each row gives a breed, the mode in force before the import and the one expected after it.
  // Frisona keeps genomic but falls back from both to proven, Bruna falls back from genomic, and
  // Pezzata Rossa keeps both.
  for (const auto& [breed, before, after] : {std::tuple{frisona, genomic, genomic},
                                             {frisona, both, proven},
                                             {jersey, both, proven},
                                             {bruna, genomic, proven},
                                             {pezzataRossa, both, both}}) {
    // Starts from a list that is no breed's proven list, so the switch shows for each of them.
    storeList(database, List::prpe, before);
    const TestRelease release(breed);
    writeOneBull(release);
    load(release);
    EXPECT_EQ(workspace.config().razza, provenListOf(breed));
    EXPECT_EQ(workspace.config().genomica, after) << nameOf(breed);
  }
}

TEST_F(ReleaseImport, NotesTheLatestBrunaPublicationOnlyWithABreedRecord) {
  const TestRelease release(bruna);
  const auto published = [](const char* stato, int year) {
    return bullOf(bruna, {{"stato", stato}, {"data_1pu", QDate(year, 4, 1)}});
  };
  // The expected date is that of 2018: the later bull of 2019 has stato GY and does not count, and
  // the order of the lines plays no part. The date that the breed record itself brings, in 2001,
  // is overwritten.
  release.write(bulls, {published("PA", 2017), published("VA", 2018), published("PA", 2016), published("GY", 2019)});
  release.write(breedRecord, {{{"data_p", QDate(2001, 1, 1)}}});
  load(release);
  // Without the breed record in the release, even a bull published in 2020 leaves the stored date
  // alone.
  QFile::remove(release.pathOf(breedRecord));
  release.write(bulls, {published("PA", 2020)});
  load(release);
  EXPECT_EQ(workspace.breedRecord(bruna).row().date("data_p"), QDate(2018, 4, 1));
}

TEST_F(ReleaseImport, ADeliveredSetNeverDisturbsTheUsersOwn) {
  const SavedSetTables& tables = savedPrintTables(frisona);
  SavedSets sets(database, tables);
  // Writes each set as number, title, owner and the fields of its rows, for instance "1 MIA own:
  // latte", so one comparison covers heads and rows.
  const auto summary = [&] {
    QStringList lines;
    for (const SavedSet& set : sets.heads()) {
      lines << QString("%1 %2 %3:").arg(set.num).arg(set.titolo, set.del ? "own" : "delivered");
      for (const Record& row : sets.rowsOf(set))
        lines.last() += ' ' + row.text("campo");
    }
    return lines.join("; ");
  };
  // These two take the numbers 1 and 2, the first of which the release also uses.
  sets.save("MIA", {Record(tables.rows, {{"campo", "latte"}})});
  sets.save("TUA", {Record(tables.rows, {{"campo", "rank"}})});

  const TestRelease release(jersey);
  writeOneBull(release);
  // Set A finds its number 1 taken by the user and moves to 4, since 3 belongs to B. The `del`
  // that B brings does not make it the user's own.
  release.write(printHeads, {{{"num", 1}, {"titolo", "A"}}, {{"num", 3}, {"titolo", "B"}, {"del", true}}});
  const auto row = [](int num, const char* campo) { return Assignments{{"num", num}, {"campo", campo}}; };
  // Rows follow their head to its new number and keep their order, hence "z a" under 4. The strays
  // name 2 and 4, which no head in the release has; taken as they are, they would land in the
  // user's second set and in the moved A.
  release.write(printRows, {row(1, "z"), row(2, "stray"), row(3, "b"), row(1, "a"), row(4, "stray")});
  // The second run must replace the delivered sets of the first, not add to them or push their
  // numbers up.
  for (int run = 0; run < 2; ++run) {
    load(release);
    EXPECT_EQ(summary(), "1 MIA own: latte; 2 TUA own: rank; 3 B delivered: b; 4 A delivered: z a");
  }

  release.write(printHeads, {{{"num", 3}, {"titolo", "C"}}});
  QFile::remove(release.pathOf(printRows));
  load(release);
  EXPECT_EQ(summary(), "1 MIA own: latte; 2 TUA own: rank; 3 C delivered:");
  // What remains are the two rows of the user's own sets: those of the earlier deliveries went
  // with their heads.
  EXPECT_EQ(database.count(tables.rows), 2);
}

TEST_F(ReleaseImport, ARefusedReleaseChangesNothing) {
  const TestRelease good(frisona);
  good.write(bulls, {bullOf(frisona, {{"m_sogg", "OLD"}})});
  load(good);
  const auto before = contentOf(database);

  using Damage = std::function<void(const TestRelease&)>;
  for (const auto& [damage, message] : std::initializer_list<std::pair<Damage, QString>>{
           {[](auto& release) { release.append(bulls, "02IT1           XX  1x0\n"); },
            "INFOTORI.DAT, riga 2, campo ilqm"},
           {[](auto& release) { release.append(bulls, "02IT1"); }, "INFOTORI.DAT, riga 2, campo m_sogg"},
           {[](auto& release) { release.write(bulls, {}); }, "INFOTORI.DAT: il file non contiene tori"},
           {[](auto& release) { release.append(furtherTraits, "IT1           x\n"); }, "INFOTOR2.DAT, riga 1"},
           {[](auto& release) { QDir().mkdir(release.pathOf(dams)); }, "INFOCOWS.DAT"},
           {[](auto& release) { release.write(breedRecord, {}); }, "FR.DAT: il file deve avere una riga e ne ha 0"},
           {[](auto& release) { release.append(breedRecord, "T\nT\n"); },
            "FR.DAT: il file deve avere una riga e ne ha 2"},
           {[](auto& release) { release.append(printHeads, "x\n"); }, "T_STAMPA_FR.DAT, riga 1, campo num"},
       }) {
    const TestRelease release(frisona);
    writeOneBull(release);
    // A good file beside the damaged one: its text would show up in the content if the import kept
    // part of a refused release.
    release.write(dictionary, {{{"it", "nuovo"}}});
    damage(release);
    EXPECT_THAT(failureOf([&] { load(release); }), HasText(message));
    EXPECT_TRUE(contentOf(database) == before) << message;
  }
}

TEST_F(ReleaseImport, SaysSoWhenAnotherCopyKeepsTheStoreBusy) {
  const TestRelease release(frisona);
  writeOneBull(release);
  const auto before = contentOf(database);
  Workspace other(folder.path());
  const auto expectRefusal = [&] {
    // SQLite may take no lock until a transaction first touches the file, so this read makes sure
    // that the other copy really holds the store.
    other.config();
    EXPECT_THAT(failureOf([&] { load(release); }), HasText("in uso da un altro utente"));
  };
  // A mere reader must be enough to refuse the import, not only a writer.
  other.database().transaction(expectRefusal);
  other.database().snapshot(expectRefusal);
  EXPECT_TRUE(contentOf(database) == before);
}

TEST(ReleaseLayouts, AreThoseOfTheDocument) {
  QFile document(VOBRANT_SOURCE_DIR "/docs/release-layout.csv");
  ASSERT_TRUE(document.open(QIODevice::ReadOnly | QIODevice::Text));
  // Compares the whole text, so a changed layout fails here until the document is written again.
  EXPECT_TRUE(document.readAll() == releaseLayoutCsv())
      << "Write it again: build/dev/bin/vobrant-layout > docs/release-layout.csv";
}

}  // namespace
}  // namespace vobrant

/*
 * Checks that a rebuild gives the tables of the installed breeds their proper indexes again,
 * leaves the other tables alone and alters no row. The tests spoil the indexes behind the
 * program's back, by SQL or by overwriting bytes of the database file, then rebuild and compare
 * index names and contents with those taken before.
 */
#include "import/index_rebuild.h"

#include "import/import_fixture.h"

namespace vobrant {
namespace {

class IndexRebuild : public ImportFixture {
protected:
  void install(Breed breed) {
    const TestRelease release(breed);
    release.write(ReleaseFile::bulls, {bullOf(breed, {{"m_sogg", "IT1"}})});
    release.write(ReleaseFile::breedRecord, {{{"attivo", true}}});
    load(release);
  }

  QStringList indexes(const QString& pattern) const {
    return sql("SELECT name FROM sqlite_schema WHERE type = 'index' AND name LIKE '" + pattern + "' ORDER BY name");
  }
};

TEST_F(IndexRebuild, LeavesTheTablesOfTheInstalledBreedsWithExactlyTheirTags) {
  // Taken before anything is installed: an empty workspace already has the Jersey tables with
  // their indexes.
  const QStringList tags = indexes("je%");
  install(Breed::jersey);
  const auto before = contentOf(database);
  sql("DROP INDEX jepr_marca");
  // Indexing a constant expression needs no column name, so one statement serves tables of any
  // shape.
  for (const QString table : {"dizionario", "jepe", "je_cow", "diz_je", "cmp_jepr", "tbcentro", "t_filtro_fr", "brpr"})
    sql(QString("CREATE INDEX x_%1 ON %1 (1 + 1)").arg(table));

  rebuildIndexes(database);
  EXPECT_EQ(indexes("je%"), tags);
  // With Jersey alone installed, the strays on four of the eight tables go. Installing Frisona as
  // well clears those on t_filtro_fr and tbcentro.
  EXPECT_EQ(indexes("x%").join(' '), "x_brpr x_cmp_jepr x_t_filtro_fr x_tbcentro");
  EXPECT_TRUE(contentOf(database) == before);

  install(Breed::frisona);
  rebuildIndexes(database);
  EXPECT_EQ(indexes("x%").join(' '), "x_brpr x_cmp_jepr");
}

TEST_F(IndexRebuild, RepairsAGarbledIndex) {
  install(Breed::frisona);
  const auto before = contentOf(database);
  // SQLite numbers its pages from 1, so a root page 5 with pages of 4096 bytes starts at byte
  // 16384.
  const QString place =
      "SELECT (rootpage - 1) * page_size FROM sqlite_schema, pragma_page_size WHERE name = 'frpe_marca'";
  QFile file(workspace.pathOf(Workspace::databaseName));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(sql(place).at(0).toLongLong()));
  file.write(QByteArray(200, '\xee'));
  file.close();

  // A fresh workspace has no pages in its cache, so the lookup has to read the garbled ones from
  // the file.
  Workspace reopened(folder.path());
  const auto lookUp = [&] { reopened.database().first(bullLayout(List::frpe), where("m_sogg").is("IT1")).value(); };
  EXPECT_THAT(failureOf(lookUp), HasText("danneggiato"));
  rebuildIndexes(reopened.database());
  EXPECT_EQ(failureOf(lookUp), "");
  EXPECT_EQ(sql("PRAGMA integrity_check").join(' '), "ok");
  EXPECT_TRUE(contentOf(database) == before);
}

}  // namespace
}  // namespace vobrant

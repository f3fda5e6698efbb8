/*
 * Checks what a workspace and its database make of settings, dictionary texts and saved sets, and
 * how they refuse a file that is no use to them. The fixture opens one workspace on a temporary
 * folder, and its tests write through the same database that this workspace reads. The last test
 * needs no folder: it goes through the delivered rows of every layout and compares their
 * languages.
 */
#include "data/workspace.h"

#include "data/delivered_texts.h"
#include "data/saved_sets.h"
#include "support/expectations.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

// The order of the members matters: the folder has to exist before the workspace opens it and is
// removed only after the workspace has gone.
class WorkingFolder : public testing::Test {
protected:
  QTemporaryDir folder;
  Workspace workspace{folder.path()};
  Database& database = workspace.database();
};

TEST_F(WorkingFolder, ReadsUnknownCodesAsTheEmptyItalianArchive) {
  storeList(database, List::prpr, GenomicMode::both);
  EXPECT_EQ(Workspace(folder.path()).config().genomica, GenomicMode::both);

  // Neither code is a known one, and reading them must not fail: the language falls back to
  // Italian and the list to none.
  database.update(configLayout(), {{"lingua", "\";"}, {"razza", "JENI"}});
  EXPECT_EQ(workspace.language(), Language::it);
  EXPECT_EQ(workspace.config().razza, std::nullopt);
}

TEST_F(WorkingFolder, LooksUpTheFirstKeyThatBeginsWithTheOneSought) {
  const Layout& table = dictionaryLayout(Breed::bruna);
  // Emptied first, so that only the two rows below can answer.
  database.remove(table);
  database.insert(Record(table, {{"form", "brpr_dati"}, {"label", "a10"}, {"sp", " diez "}, {"sptip", "ayuda"}}));
  database.insert(Record(table, {{"form", "brpr_dati"}, {"label", "a2"}, {"it", "due"}}));
  storeLanguage(database, Language::sp);

  const Dictionary texts = workspace.dictionary(Breed::bruna);
  // A key is form and label joined. No row has the key "brpr_datia1", but "brpr_datia10" begins
  // with it, so its Spanish text answers, without the blanks around it.
  EXPECT_EQ(texts.text("brpr_datia1"), "diez");
  EXPECT_EQ(texts.tip("brpr_datia10"), "ayuda");
  // The row is found but has no Spanish text, which gives neither the Italian "due" nor the
  // default. The default is for a key that no row begins with, as in the next line.
  EXPECT_EQ(texts.text("brpr_datia2", "default"), "");
  EXPECT_EQ(texts.text("brpr_datia3", "default"), "default");
}

TEST_F(WorkingFolder, NeverTakesAStaleHeadForTheSetThatReusedItsNumber) {
  const SavedSetTables tables = savedFilterTables(Breed::jersey);
  SavedSets sets(database, tables);
  const SavedSet first = sets.save("PRIMO", {Record(tables.rows, {{"campo", "latte"}})});
  sets.remove(first);
  const SavedSet second = sets.save("SECONDO", {Record(tables.rows, {{"campo", "ilqm"}})});
  // The rest proves nothing unless the freed number was really given out again.
  ASSERT_EQ(second.num, first.num);

  // The old head carries the number that now belongs to SECONDO, so the number alone must not be
  // enough to remove or read a set.
  sets.remove(first);
  EXPECT_TRUE(sets.rowsOf(first).empty());
  ASSERT_EQ(sets.rowsOf(second).size(), 1U);
  EXPECT_EQ(sets.rowsOf(second).front().text("campo"), "ilqm");
}

TEST_F(WorkingFolder, NamesAndKeepsAFileThatItCannotUse) {
  QFile sound(workspace.pathOf("vobrant.db"));
  ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
  const QByteArray whole = sound.readAll();
  // The half file still starts like a sound database, so it is reported as damaged and not as
  // something else.
  for (const auto& [content, reason] : {std::pair{QByteArray(), "non è un archivio"},
                                        {QByteArray(5000, 'x'), "non è un archivio"},
                                        {whole.left(whole.size() / 2), "danneggiato"}}) {
    const QTemporaryDir other;
    QFile file(other.filePath("vobrant.db"));
    // Unbuffered, so that the bytes are in the file when the workspace opens it, although this
    // handle stays open to read them again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(content);
    EXPECT_THAT(failureOf([&] { Workspace{other.path()}; }), testing::AllOf(HasText("vobrant.db"), HasText(reason)));
    file.seek(0);
    EXPECT_TRUE(file.readAll() == content);
  }
  EXPECT_THAT(failureOf([&] { Workspace{folder.filePath("absent")}; }), HasText("non si può scrivere"));
}

TEST(DeliveredTexts, ExistInEveryLanguageOrInNone) {
  for (const Layout& table : allLayouts()) {
    for (const Record& row : deliveredRows(table)) {
      for (const QString suffix : {"", "tip", "_et"}) {
        if (!table.has("it" + suffix))
          continue;
        for (Language language : allLanguages) {
          // Italian is the measure: a text that is filled there must be filled in each language,
          // and one that is empty there must be empty in each.
          EXPECT_EQ(row.text(columnOf(language) + suffix).isEmpty(), row.text("it" + suffix).isEmpty())
              << table.name() << ' ' << row.text(table.fields()[0].name) << row.text(table.fields()[1].name);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vobrant

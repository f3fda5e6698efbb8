/*
 * Covers two upkeep commands: `numera`, which writes the rank numbers of the current list, and
 * `modifica`, which brings an old folder's tables up to the present layouts. Both return a message
 * for the user, and the tests check that text together with the stored rows.
 */
#include "import/maintenance.h"

#include "import/import_fixture.h"

namespace vobrant {
namespace {

using Maintenance = ImportFixture;

TEST_F(Maintenance, NumeraNumbersAViewInItsOrder) {
  EXPECT_THAT(failureOf([&] { numera(database); }), HasText("Archivi vuoti"));
  const Layout& table = bullLayout(List::brpe);
  for (const auto& [code, place] : {std::pair{"C", 20}, {"A", 70}, {"B", 9}})
    database.insert(Record(table, {{"m_sogg", code}, {"n_ilq", place}}));

  // `numera` works on the list stored as current. Ordered by their old numbers 9, 20 and 70, the
  // bulls B, C and A get 1, 2 and 3, which reads "2 3 1" in stored order.
  storeList(database, List::brpe, GenomicMode::proven);
  EXPECT_EQ(numera(database), "brpe: numerati 3 tori");
  EXPECT_EQ(column(table, "n_ilq").join(' '), "2 3 1");

  // B is outside the chosen rows and keeps its 1, while A and C are numbered 1 and 2 by code.
  renumber(database, List::brpe, database.ids(table, {!where("m_sogg").is("B"), table.tag("marca").keys}));
  EXPECT_EQ(column(table, "n_ilq").join(' '), "2 1 1");
  EXPECT_EQ(column(table, "m_sogg").join(' '), "C A B");

  storeList(database, List::prpr, GenomicMode::proven);
  EXPECT_THAT(failureOf([&] { numera(database); }), HasText("prpr non ha il campo n_ilq"));
}

TEST_F(Maintenance, ModificaUpgradesAnOldFolderOnce) {
  database.insert(Record(bullLayout(List::brpr), {{"m_sogg", "IT1"}, {"sma", "TM"}}));
  const Layout& dictionary = dictionaryLayout(Breed::bruna);
  // Builds the dictionary of an old folder, with a narrower text field. The text put in must fit
  // 20 characters to survive the widening unchanged.
  Fields narrow = dictionary.fields();
  narrow[dictionary.indexOf("de")].width = 20;
  database.createTable({dictionary.name(), narrow});
  database.insert(Record(dictionary, {{"form", "brpr"}, {"de", "Stier"}}));
  const auto before = contentOf(database);
  // The one bull has no value in these fields, so adding them back empty must restore the same
  // content.
  for (const char* change : {"brpr DROP wea", "brpr DROP ncgftp3", "brpe DROP feq"})
    sql(QString("ALTER TABLE ") + change);
  // Shows that the table really is unreadable before the upgrade.
  EXPECT_THAT(failureOf([&] { database.first(bullLayout(List::brpr)); }), HasText("wea"));

  EXPECT_EQ(modifica(database),
            "brpr: aggiunti i campi wea, ncgftp3\nbrpe: aggiunti i campi feq\n"
            "diz_br: testi allargati a 50 caratteri");
  EXPECT_TRUE(contentOf(database) == before);
  EXPECT_EQ(modifica(database), "Niente da modificare");
}

}  // namespace
}  // namespace vobrant

/*
 * Tests the database layer on a real file in a temporary folder. The fixture creates the file with
 * four rows, whose ids run from 1 to 4 in the order of insertion, and then opens it with a wait of
 * only 10 ms, so that tests of a busy file end quickly. The tests cover queries, derived tables,
 * refused names, transactions, a second connection and the creation of the file.
 */
#include "store/database.h"

#include "support/expectations.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

using namespace std::chrono_literals;

class Store : public testing::Test {
protected:
  Store() {
    Database::createIfMissing(path, [this](Database& created) {
      created.createTable(table);
      created.insert(std::vector{
          Record(table, {{"nome", "R"}, {"cs", "-----"}, {"ilqm", 900}}),
          Record(table, {{"nome", "RC"}, {"cs", " 1.15"}, {"ilqm", -5}, {"nascita", QDate(2015, 3, 1)}}),
          Record(table, {{"nome", "A%_'\""}, {"cs", "-0.5"}, {"ilqm", 900}}),
          Record(table, {{"nome", "R"}, {"cs", "10"}, {"ilqm", 85.55}}),
      });
    });
    database.emplace(path, 10ms);
  }

  const Layout table{"tori",
                     {chars("nome", 5), chars("cs", 5), number("ilqm", 6, 1), date("nascita")},
                     {{"nome", {ascending("nome"), ascending("ilqm").asWholeText()}}}};
  QTemporaryDir folder;
  QString path = folder.filePath("test.db");
  // Declared last, so it is destroyed first and the file is closed before `folder` is removed.
  std::optional<Database> database;
};

TEST_F(Store, KeepsAndOrdersRowsAsAsked) {
  struct Case {
    Query query;
    std::vector<RowId> ids;
  };
  int number = 0;
  for (const auto& [query, ids] : {
           // Field names match in either case.
           Case{{where("NOME").beginsWith("R")}, {1, 2, 4}},
           {{where("nome").beginsWith("R ")}, {1, 4}},
           {{where("nome").beginsWith("")}, {1, 2, 3, 4}},
           {{where("nome").contains("%")}, {3}},
           {{where("nome").contains("' OR 1 --")}, {}},
           {{where("nome").endsWith("\"") || where("nome").endsWith("C")}, {3}},
           {{where("cs").asNumber().is(1.15)}, {2}},
           {{where("ilqm").is(85.6)}, {4}},
           {{!where("nascita").isBlank() && (where("nome").is("R") || where("nome").is("RC"))}, {2}},
           {{.order = {descending("ilqm")}}, {1, 3, 4, 2}},
           {{.order = {ascending("cs").asNumber()}, .limit = 3}, {3, 1, 2}},
           {{.order = table.tag("NOME").keys}, {3, 4, 1, 2}},
       })
    EXPECT_EQ(database->ids(table, query), ids) << "case " << ++number;
}

TEST_F(Store, ReadsEachRowWholeAfterALongerOne) {
  // A short row with accented letters follows longer ones, so leftovers from an earlier row or a
  // wrong byte length would show.
  database->insert(Record(table, {{"nome", "Ça"}, {"cs", "è"}}));
  QStringList seen;
  database->forEach(table, {}, [&](const Record& row) { seen << row.text("nome") + '|' + row.text("cs"); });
  EXPECT_EQ(seen, (QStringList{"R|-----", "RC| 1.15", "A%_'\"|-0.5", "R|10", "Ça|è"}));

  const std::vector<Record> kept = database->rows(table);
  // Each kept Record has its own values, which reading later rows must not change.
  EXPECT_EQ(kept[2].text("nome"), "A%_'\"");
  EXPECT_EQ(kept[3].text("nome"), "R");
  EXPECT_EQ(kept[3].id(), 4);
}

TEST_F(Store, NumbersDerivedRowsAnewInTheOrderOfTheSource) {
  const Layout derived{"derivati", {chars("nome", 5), number("quota", 6, 1)}};
  std::vector<RowId> asked;
  // `nome` is copied by name, while `quota` comes from the callback, which gets the id in the
  // source: row 4 gives 4 * 2.25 = 9.0 and is stored as row 3.
  database->refill(derived, table, {.where = !where("nome").is("RC"), .computed = {{"quota", [&](RowId source) {
                                                                                      asked.push_back(source);
                                                                                      return source * 2.25;
                                                                                    }}}});
  EXPECT_EQ(asked, (std::vector<RowId>{1, 3, 4}));
  QStringList stored;
  for (const Record& row : database->rows(derived))
    stored << QString("%1 %2 %3").arg(row.id()).arg(row.text("nome"), row.text("quota"));
  EXPECT_EQ(stored, (QStringList{"1 R 2.3", "2 A%_'\" 6.8", "3 R 9.0"}));
}

TEST_F(Store, RefusesNamesAndOperandsThatTheLayoutDoesNotKnow) {
  // An unknown name is refused with a message, so it cannot become part of the statement.
  EXPECT_THAT(failureOf([&] { database->count(table, where("1) OR (1").is(1)); }), HasText("non esiste in tori"));
  EXPECT_THAT(failureOf([&] { database->count(table, where("ilqm").contains("9")); }), HasText("altro tipo"));
  EXPECT_THAT(failureOf([&] { database->rows(Layout("tori", {chars("nuovo", 1)})); }), HasText("nuovo"));
}

TEST_F(Store, UndoesAFailedTransactionWhole) {
  const auto before = database->revision(table);
  failureOf([&] {
    database->transaction([&] {
      database->remove(table);
      throw Failure("half way");
    });
  });
  EXPECT_EQ(database->count(table), 4);
  // The revision goes back too, so an undone change does not look like a write.
  EXPECT_EQ(database->revision(table), before);
}

TEST_F(Store, TellsAnotherCopyOfWritesAndOfBeingBusy) {
  Database other(path, 10ms);
  const auto before = other.revision(table);
  database->transaction([&] {
    database->update(table, {{"ilqm", 1}}, where("nome").is("RC"));
    // The open transaction already holds the write, so the other connection gives up after its 10
    // ms.
    EXPECT_THAT(failureOf([&] { other.remove(table); }), HasText("test.db: il file è in uso"));
  });
  EXPECT_GT(other.revision(table), before);
  // The update changed only `ilqm`; the date of RC is still there.
  EXPECT_EQ(other.first(table, where("ilqm").is(1))->date("nascita"), QDate(2015, 3, 1));
}

TEST_F(Store, KeepsTheFileOfTheCopyThatCreatedItFirst) {
  const QString contested = folder.filePath("new.db");
  // QFile::copy never overwrites, so it works only if the new database is being built under
  // another name. The four rows show that the file that arrived first was kept.
  Database::createIfMissing(contested, [&](Database&) { QFile::copy(path, contested); });
  EXPECT_EQ(Database(contested).count(table), 4);

  failureOf([&] { Database::createIfMissing(folder.filePath("none.db"), [](Database&) { throw Failure("full"); }); });
  // A failed creation leaves neither the database nor a temporary file behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"new.db", "test.db"}));
}

}  // namespace
}  // namespace vobrant

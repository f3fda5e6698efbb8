/*
 * Checks the invented sample data from two sides. One fixture loads the samples into a temporary
 * workspace and questions the database about them: which codes and gaps occur, how far values
 * reach, and whether positions, pedigrees and sums agree with each other. The other runs the
 * separate sample program as a child process and judges it by exit code, error output and the
 * files or workspace it leaves. The first group guards what other tests and pictures rely on, so a
 * change to the generator can fail here without being wrong in itself.
 */
#include "sample/sample.h"

#include "data/saved_sets.h"
#include "import/import_profile.h"
#include "import/release_layouts.h"
#include "support/expectations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vobrant {
namespace {

// The order of the members matters: the workspace needs the path of the folder, and the database
// reference needs the workspace. On destruction the workspace goes first, while its folder still
// exists. The constructor's body runs after all three are ready.
class Samples : public testing::Test {
protected:
  Samples() { loadSamples(workspace); }

  int count(List list, const Condition& condition = {}) const { return database.count(bullLayout(list), condition); }
  std::vector<Record> bulls(List list, const Order& order = {}) const {
    return database.rows(bullLayout(list), {.order = order});
  }

  QTemporaryDir folder;
  Workspace workspace{folder.path()};
  Database& database = workspace.database();
};

TEST_F(Samples, InstallEveryBreedWithEveryStateAndSayThatTheyAreInvented) {
  EXPECT_EQ(workspace.config().razza, List::frpr);
  for (Breed breed : allBreeds) {
    EXPECT_EQ(count(provenListOf(breed)), usualSampleSize);
    // Exactly one active record per breed must carry the notice that the data is invented; a
    // second active record fails as well as none.
    EXPECT_EQ(database.count(breedRecordLayout(breed), where("attivo").is(true) && where("r3").contains("inventati")),
              1);
    for (const auto& [list, states] : importProfile(breed).destinations) {
      for (const QString& state : states) {
        // Bulls with state NA are expected for pezzata rossa alone. For the other breeds the
        // comparison below demands that no bull keeps that state, although the import profile
        // lists it.
        const bool isRewritten = state == "NA" && breed != Breed::pezzataRossa;
        EXPECT_EQ(count(list, where("stato").is(state)) > 0, !isRewritten) << nameOf(list) << ' ' << state;
      }
    }
  }
}

// Each case is a condition that at least one bull must meet. Placeholders are spelled with their
// leading blanks, and the mark sought in centro_fa is a low quotation mark, not a comma.
TEST_F(Samples, HoldEverySubsetCodeAndMissingMark) {
  const Condition foreignGenomic = where("stato").is("IG") && !where("genomica").isBlank();
  std::vector<std::pair<List, Condition>> cases{
      {List::frpr, where("stato").is("PG") && !where("data_ucg").isBlank()},
      {List::frpr, where("stato").is("PG") && where("data_ucg").isBlank()},
      {List::frpr, foreignGenomic && where("orig_p").beginsWith("GM")},
      {List::frpr, foreignGenomic && !where("orig_p").beginsWith("GM")},
      {List::frpr, where("igt_p").is(-9.99) && where("statura").isBlank()},
      {List::frpr, where("ies").isAbove(0) && where("bcasa1a2").is("A2A2")},
      {List::jepr, where("genomica").isBlank()},
      {List::brpr, where("statura").is("  -")},
      {List::brpr, where("ind_mu").is("  .")},
      {List::brpr, where("ind_apost").is("--.--")},
      {List::brpr, where("orig_p").is("GEBV")},
      {List::brpr, where("centro_fa").is("‚")},
      {List::brpr, where("attivo").is("N")},
      {List::prpr, where("tot_dif").isBlank()},
      {List::prpr, where("dif_ida").isAbove(85)},
      {List::prpr, where("dif_ida").compare(Comparison::less, -85)},
      {List::prpr, where("statura").isBlank()},
  };
  // Turns every value into a case of its own, so that one missing code is reported by itself and
  // not hidden by the others.
  const auto addEach = [&](List list, const char* field, std::initializer_list<Value> values) {
    for (const Value& value : values)
      cases.emplace_back(list, where(field).is(value));
  };
  for (List list : {List::frpr, List::jepr}) {
    addEach(list, "genomica", {"G", "H", "g"});
    addEach(list, "rank", {"--"});
    addEach(list, "ind_ap", {"-----"});
    addEach(list, "ind_cs", {"-----"});
  }
  addEach(List::frpr, "toro_r", {"R", "RC"});
  addEach(List::brpr, "g", {0, 10, 20, 30, 40, 50, 60, 70, 80});
  addEach(List::brpr, "disp_seme", {"***", "**", "*", ""});
  addEach(List::brpr, "wea", {"*TW", "(W*)", "(W)", ""});
  addEach(List::prpr, "tp", {"TPC", "TPF", ""});
  addEach(List::jepe, "clapar", {"F", "M", "D"});

  // A joined condition may say little through its field, so the message also gives the place,
  // counted from 0. The 17 cases written out are 0 to 16, and the first one from addEach, genomica
  // G in frpr, is 17.
  for (size_t place = 0; place < cases.size(); ++place) {
    const auto& [list, condition] = cases[place];
    EXPECT_GT(count(list, condition), 0) << "case " << place << ": " << nameOf(list) << ' ' << condition.field;
  }
}

// Wants a bull strictly beyond both ends of a scale. For statura in brpr, with middle 100 and
// reach 36, that means one above 136 and one below 64.
TEST_F(Samples, ReachBeyondBothEndsOfEachScale) {
  struct Scale {
    List list;
    const char* field;
    double middle;
    double reach;
  };
  std::vector<Scale> scales{{List::frpr, "legam", 0, 3},      {List::frpr, "long", 100, 15},
                            {List::jepr, "ma_la_pos", 0, 3},  {List::brpr, "statura", 100, 36},
                            {List::prpr, "pastoie", 100, 36}, {List::prpr, "igt_c", 100, 36}};
  for (Breed breed : allBreeds) {
    // The reach of the three yields is three times the figure in the row with trk D, which differs
    // by breed. The pairs below give the bull's field first and the column of that row second.
    // value() throws if the row is absent.
    const Record unit = database.first(deviationLayout(breed), where("trk").is("D")).value();
    for (const auto& [field, column] : {std::pair{"latte", "latte"}, {"gras_k", "grasso"}, {"prot_k", "proteine"}})
      scales.push_back({provenListOf(breed), field, 0, 3 * unit.number(column)});
  }
  for (const auto& [list, field, middle, reach] : scales) {
    const FieldTest value = where(field).asNumber();
    EXPECT_GT(count(list, value.isAbove(middle + reach)), 0) << nameOf(list) << ' ' << field;
    // Zero is left out, since on a scale around 100 it would count as lying below 64 without being
    // a real low value.
    EXPECT_GT(count(list, value.compare(Comparison::less, middle - reach) && !value.is(0)), 0)
        << nameOf(list) << ' ' << field;
  }
}

TEST_F(Samples, NumberTheirPositionsFromOneInTheOrderOfTheValues) {
  const std::map<QString, QString> dairy{{"n_ilq", "ilqm"},   {"n_latte", "latte"},  {"n_tipo", "igt_p"},
                                         {"n_icm", "ic_mam"}, {"n_kgprt", "prot_k"}, {"n_kggra", "gras_k"}};
  const std::map<QString, QString> dualPurpose{{"n_ida", "ilqm"}, {"n_carne", "igt_c"}, {"n_ap", "arti_piedi"}};
  for (List list : allLists) {
    for (const auto& [position, field] : breedOf(list) == Breed::pezzataRossa ? dualPurpose : dairy) {
      int place = 0;
      // Infinity lets the first bull pass with any value. After that a value may equal the one
      // above it but not exceed it.
      double above = HUGE_VAL;
      for (const Record& bull : bulls(list, {ascending(position)})) {
        // Positions must run 1, 2, 3 without gaps or repeats, even between equal values. ASSERT
        // stops at the first break, because the bulls after it would fail too.
        ASSERT_EQ(bull.number(position), ++place) << nameOf(list) << ' ' << position;
        ASSERT_LE(bull.number(field), above) << nameOf(list) << ' ' << position;
        above = bull.number(field);
      }
    }
  }
}

TEST_F(Samples, HavePedigreesThatMostlyResolveAndAgreeWithTheSiresOwn) {
  for (Breed breed : allBreeds) {
    const List list = provenListOf(breed);
    std::set<QString> codes;
    int sires = 0;
    int dams = 0;
    for (const Record& bull : bulls(list)) {
      // insert() reports false for a code already seen, so this also proves that no two bulls of
      // the list share one.
      EXPECT_TRUE(codes.insert(bull.text("m_sogg")).second);
      // Adds the number of matching rows, so a dam stored twice would count twice.
      dams += database.count(damLayout(breed), where("marca").is(bull.text("m_madre")));
      if (const auto sire = database.first(bullLayout(list), where("m_sogg").is(bull.text("m_padre")))) {
        ++sires;
        EXPECT_EQ(sire->text("nome_sog_c"), bull.text("nome_pad_c"));
        EXPECT_EQ(sire->text("m_padre"), bull.text("m_padre_p"));
        EXPECT_EQ(sire->text("m_padre_m"), bull.text("m_bis_p"));
        // A sire must be more than 20 months older: one born on 1 January 2010 may have sons born
        // after 1 September 2011.
        EXPECT_LT(sire->date("nascita").addMonths(20), bull.date("nascita"));
      }
    }
    // Both bounds are strict. More than three quarters must be found, yet some must be missing, so
    // that the samples also hold parents without a record.
    for (int found : {sires, dams})
      EXPECT_THAT(found, testing::AllOf(testing::Gt(0.75 * usualSampleSize), testing::Lt(usualSampleSize)))
          << nameOf(breed);
  }
}

// The first two sums are compared exactly, which works only while the parts add up without a
// rounding error in binary. Parts such as 0.1 and 0.2 would not equal 0.3.
TEST_F(Samples, HavePartsThatAddUp) {
  const auto sum = [](const Record& bull, const QStringList& fields) {
    double total = 0;
    for (const QString& field : fields)
      total += bull.number(field);
    return total;
  };
  for (const Record& bull : bulls(List::brpr))
    EXPECT_EQ(sum(bull, {"itepkg", "itepp", "itelm", "iteindmu", "itescs", "itepf", "itepas"}), bull.number("ilqm"));
  for (const Record& bull : bulls(List::frpr)) {
    EXPECT_EQ(sum(bull, {"td_1lat", "td_2lat", "td_3lat"}), bull.number("s_td3lat"));
    double relatives = 0;
    for (const auto& [figure, weight] :
         {std::pair{"cp_leg", "peso_pa_m"}, {"cm_leg", "peso_ma_m"}, {"cf_leg", "peso_fi_m"}, {"ca_leg", "peso_ac_m"}})
      relatives += bull.number(figure) * bull.number(weight);
    // Products of decimal figures and weights seldom meet the stored total exactly, hence the
    // margin.
    EXPECT_NEAR(relatives, bull.number("legam"), 0.2);
  }
}

// A field that no sample fills would leave a hole in every picture of the gallery.
TEST_F(Samples, FillEveryFieldForSomeBull) {
  const QStringList notDelivered{"stampa"};
  for (Breed breed : allBreeds) {
    for (const Field& field : bullLayout(provenListOf(breed)).fields()) {
      const Condition filled = !where(field.name).isBlank();
      // A field may be filled in either the proven or the pedigree list. The equality works both
      // ways: it fails for an empty field, and also once stampa gets a value.
      const int bullsFilled = count(provenListOf(breed), filled) + count(pedigreeListOf(breed), filled);
      EXPECT_EQ(bullsFilled > 0, !notDelivered.contains(field.name)) << nameOf(breed) << ' ' << field.name;
    }
  }
}

TEST_F(Samples, DeliverFiltersAndPrintsThatSuitEveryListThatOffersThem) {
  for (List list : allLists) {
    // The sets are stored per breed but opened from any of its lists, so the fields they name must
    // exist in the layout of each list, not just the proven one.
    for (const SavedSetTables& tables : {savedFilterTables(breedOf(list)), savedPrintTables(breedOf(list))}) {
      const SavedSets sets(database, tables);
      EXPECT_FALSE(sets.heads().empty()) << tables.heads.name();
      for (const SavedSet& set : sets.heads()) {
        EXPECT_FALSE(sets.rowsOf(set).empty()) << set.titolo;
        for (const Record& row : sets.rowsOf(set))
          EXPECT_TRUE(bullLayout(list).has(row.text("campo"))) << nameOf(list) << ' ' << row.text("campo");
      }
    }
  }
}

// Runs the program from the directory of the test executable, with the temporary folder as working
// directory, so relative paths in the arguments end up there. Each run replaces complaint, which
// therefore belongs to the latest one.
class SampleProgram : public testing::Test {
protected:
  int run(const QStringList& arguments) {
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(QCoreApplication::applicationDirPath() + "/vobrant-sample", arguments);
    // Waits without a time limit. The result is false if the program could not be started, and
    // only after this is the exit code meaningful.
    EXPECT_TRUE(program.waitForFinished(-1));
    complaint = QString::fromUtf8(program.readAllStandardError());
    return program.exitCode();
  }

  QByteArray content(const QString& path) const {
    QFile file(folder.filePath(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
  }

  QTemporaryDir folder;
  QString complaint;
};

TEST_F(SampleProgram, WritesTheSameWholeReleasesEveryTime) {
  ASSERT_EQ(run({"write", "one", "20"}), 0) << complaint;
  ASSERT_EQ(run({"write", "other", "20"}), 0) << complaint;
  for (Breed breed : allBreeds) {
    for (ReleaseFile file : releaseFilesOf(breed)) {
      const QString path = '/' + nameOf(breed) + '/' + releaseLayout(breed, file).name();
      // Compared inside EXPECT_TRUE, so that a difference reports the path and not the bytes of
      // two whole files.
      EXPECT_TRUE(content("one" + path) == content("other" + path)) << path;
    }
  }
}

TEST_F(SampleProgram, LoadsAReleaseOrSaysWhyNot) {
  ASSERT_EQ(run({"write", ".", "1"}), 0) << complaint;
  // The first three loads fail on the data: two find files of another breed, one finds no file.
  // The last two fail on the arguments and are answered with the command's usage.
  for (const auto& [arguments, reason] : {std::pair{QStringList{"load", "pr", "fr"}, "DATI NON PEZZATA ROSSA"},
                                          {{"load", "br", "fr"}, "altra razza"},
                                          {{"load", "fr", "absent"}, "INFOTORI.DAT"},
                                          {{"load", "xx", "fr"}, "vobrant-sample load"},
                                          {{"write", ".", "many"}, "vobrant-sample write"}}) {
    EXPECT_NE(run(arguments), 0) << reason;
    EXPECT_THAT(complaint, HasText(reason));
  }
  EXPECT_EQ(run({"load", "je", "je"}), 0) << complaint;
  // A workspace opened afresh on the folder sees the new breed, so the load has been stored, and
  // the refused attempts before it did no harm.
  EXPECT_EQ(Workspace(folder.path()).config().razza, List::jepr);
}

}  // namespace
}  // namespace vobrant

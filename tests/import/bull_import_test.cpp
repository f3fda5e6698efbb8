/*
 * Writes small releases, imports them and compares the stored rows with what is expected. The
 * tests cover the list that a bull's state leads to, the changes to its values on the way, the
 * source of further traits and the refusal of another breed's file. bullOf makes a bull of a breed
 * from a few given fields, a TestRelease holds the files, and load brings them into the fixture's
 * database, where the checks read them.
 */
#include "import/import_fixture.h"

namespace vobrant {
namespace {

using enum Breed;
using BullImport = ImportFixture;

TEST_F(BullImport, DistributesTheBullsByState) {
  // The states stand in the order of the stored rows, so order counts as well as membership. PP is
  // delivered once but expected twice in frpe and jepe: another of the delivered states ends there
  // as PP too.
  const std::map<List, QString> expected{
      {List::frpr, "PR IS PG IG"}, {List::frpe, "PP AV PP"},    {List::frni, "NI"},
      {List::jepr, "PR IS PG IG"}, {List::jepe, "PP AV PP"},    {List::brpr, "IS PA IP VA PN IA"},
      {List::brpe, "PP AV XY"},    {List::brni, "GY GA GP GV"}, {List::prpr, "PR IS GE"},
      {List::prpe, "PP AV NA"},
  };
  for (Breed breed : allBreeds) {
    std::vector<Assignments> bulls;
    // The blank at the end of the text adds one more bull, whose state is empty.
    for (const QString& stato : QString("PR IS PG IG PP AV NA NI PA IP VA PN IA XY GY GA GP GV GE pr P ").split(' '))
      bulls.push_back(bullOf(breed, {{"stato", stato}}));
    const TestRelease release(breed);
    release.write(ReleaseFile::bulls, bulls);
    ASSERT_EQ(load(release), ImportOutcome::loaded);
    // The second load must replace the rows of the first, or each state would be found twice.
    ASSERT_EQ(load(release), ImportOutcome::loaded);
  }
  // Read only after all breeds are loaded, so an import that disturbed another breed's lists would
  // show.
  for (const auto& [list, states] : expected)
    EXPECT_EQ(column(bullLayout(list), "stato").join(' '), states) << nameOf(list);
}

TEST_F(BullImport, AdjustsValuesOnTheWay) {
  struct Case {
    List list;
    Assignments delivered;
    // Only these fields are compared, and some are not among the delivered ones: rank comes out as
    // "--" in frpe but empty in brpe. Scales differ too: an ilqm of -987 becomes -98.7 in jepe,
    // while 987 stays as it is in frpe.
    Assignments stored;
  };
  // In the first prpr case evm_g is 100 * 300 / 8000 = 3.75 and evm_p is 100 * 274 / 8000 = 3.425,
  // rounded to 3.43, whereas g_3l1 is merely divided by 100, from 412 to 4.12. In the last case
  // the delivered tot_dif of 5 gives way to 40 - 7 + 1 = 34, so dif_nf and dif_gra_p do not count.
  const std::vector<Case> cases{
      {List::frpe,
       {{"genomica", "g"}, {"ilqm", 987}, {"ind_cs", "  104"}},
       {{"cat_ge", "3K"}, {"ilqm", 987}, {"ind_cs", "  104"}, {"rank", "--"}, {"long", "-----"}, {"ind_dp", "-----"}}},
      {List::frni, {{"stato", "NI"}, {"genomica", "G"}, {"rank", "99"}}, {{"cat_ge", "54K"}, {"rank", "99"}}},
      {List::frpr, {{"stato", "PR"}, {"genomica", "h"}, {"cat_ge", "LD"}}, {{"cat_ge", "LD"}}},
      {List::jepe, {{"genomica", "g"}, {"ilqm", -987}}, {{"cat_ge", "7K"}, {"ilqm", -98.7}, {"ma_la_pos", "-----"}}},
      {List::jepr, {{"stato", "PG"}, {"genomica", "H"}}, {{"cat_ge", "HD"}, {"rank", "--"}}},
      {List::brpe,
       {{"statura", "  .  "},
        {"cap_corp", "101.5"},
        {"forza", "  104"},
        {"ind_mu", "  .  "},
        {"ind_cs", "  .   "},
        {"long", "  .  "},
        {"ind_afunz", "98.5"},
        {"odmu", "GEB"}},
       {{"statura", "  -"},
        {"cap_corp", "  -"},
        {"forza", "  104"},
        {"ind_mu", "  ."},
        {"ind_cs", "  ."},
        {"long", "  ."},
        {"ind_afunz", "98.5"},
        {"odmu", "GEBV"},
        {"centro_fa", "\u201a"},
        {"rank", ""},
        {"attivo", ""}}},
      {List::brpr, {{"stato", "IS"}, {"attivo", "N"}, {"orig_p", "GEB"}}, {{"attivo", "S"}, {"orig_p", "GEBV"}}},
      {List::brpr, {{"stato", "VA"}, {"attivo", "S"}, {"centro_fa", "ALPE"}}, {{"attivo", "S"}, {"centro_fa", "ALPE"}}},
      {List::brpr, {{"stato", "VA"}}, {{"attivo", "N"}}},
      {List::prpr,
       {{"stato", "PR"},
        {"evm_l", 8000},
        {"evm_g1", 300},
        {"evm_p1", 274},
        {"l_3l", 1},
        {"g_3l1", 412},
        {"p_3l1", 355},
        {"l_100g", 1},
        {"p_100g1", 301},
        {"g_2l", 3.9},
        {"g_2l1", 444}},
       {{"evm_g", 3.75}, {"evm_p", 3.43}, {"g_3l", 4.12}, {"p_3l", 3.55}, {"p_100g", 3.01}, {"g_2l", 3.9}}},
      {List::prpe, {{"evm_g", 4.0}, {"evm_g1", 300}}, {{"evm_g", 0}}},
      {List::prpe, {{"evm_l", -1}, {"evm_g", 4.0}, {"evm_g1", 300}}, {{"evm_g", 4.0}}},
      {List::prpr,
       {{"stato", "GE"},
        {"tot_dif", 5},
        {"dif_ida", 40},
        {"dif_latte", -7},
        {"dif_fap", 1},
        {"dif_nf", 90},
        {"dif_gra_p", 0.9}},
       {{"tot_dif", 34}}},
  };
  for (const auto& [list, delivered, stored] : cases) {
    const TestRelease release(breedOf(list));
    release.write(ReleaseFile::bulls, {bullOf(release.breed(), delivered)});
    load(release);
    // The release has one bull and replaces what was there, so the first row is this case's bull.
    // If it went to another list, value() throws.
    const Record bull = database.first(bullLayout(list)).value();
    for (const auto& [field, value] : stored)
      EXPECT_TRUE(bull.value(field) == value) << nameOf(list) << '.' << field << " is " << bull.text(field);
  }
}

TEST_F(BullImport, TakesFurtherTraitsFromTheFirstLineOfTheSameCode) {
  const TestRelease release(frisona);
  // IT1 is the beginning of IT12, so matching by the beginning alone would give it a line that is
  // not its own.
  release.write(ReleaseFile::bulls, {bullOf(frisona, {{"m_sogg", "IT1"}, {"ies", 5}, {"hcd", "HF"}}),
                                     bullOf(frisona, {{"m_sogg", "IT12"}, {"ies", 6}, {"hcd", "HF"}})});
  release.write(ReleaseFile::furtherTraits,
                {{{"m_sogg", "IT9"}, {"ies", 1}}, {{"m_sogg", "IT12"}, {"ies", 2}}, {{"m_sogg", "IT12"}, {"ies", 3}}});
  load(release);
  // IT1 has no further line and keeps its 5. IT12 has two, and the first of them gives the 2.
  EXPECT_EQ(column(bullLayout(List::frpe), "ies").join(','), "5,2");
  // The matching line has no hcd, and that empties the one delivered with the bull.
  EXPECT_EQ(column(bullLayout(List::frpe), "hcd").join(','), "HF,");

  // Without the file the bulls keep their own values, so IT12 is back at 6.
  QFile::remove(release.pathOf(ReleaseFile::furtherTraits));
  load(release);
  EXPECT_EQ(column(bullLayout(List::frpe), "ies").join(','), "5,6");
}

TEST_F(BullImport, BrunaIsJudgedByItsLowestBullAndStoredInAscendingIndex) {
  const TestRelease release(bruna);
  const auto write = [&](const char* lowest, const char* others) {
    // The lowest index, -120, is on the middle line, so a test that looked at the first or the
    // last line would judge by the wrong bull.
    release.write(ReleaseFile::bulls,
                  {bullOf(bruna, {{"ilqm", 90}, {"razza", others}}), bullOf(bruna, {{"ilqm", -120}, {"razza", lowest}}),
                   bullOf(bruna, {{"ilqm", -5}, {"razza", others}})});
  };
  write("04", "01");
  EXPECT_EQ(load(release), ImportOutcome::anotherBreed);
  write("01", "04");
  EXPECT_EQ(load(release), ImportOutcome::loaded);
  EXPECT_EQ(column(bullLayout(List::brpe), "ilqm").join(' '), "-120 -5 90");
}

TEST_F(BullImport, PezzataRossaIsJudgedByItsFirstLine) {
  const TestRelease release(pezzataRossa);
  // A bruna bull is refused on the first line and accepted on the second. The refusal is a failure
  // with a message here, while bruna answers with an outcome.
  release.write(ReleaseFile::bulls, {bullOf(bruna, {{"ilqm", 9}}), bullOf(pezzataRossa)});
  EXPECT_EQ(failureOf([&] { load(release); }), "DATI NON PEZZATA ROSSA");
  release.write(ReleaseFile::bulls, {bullOf(pezzataRossa, {{"ilqm", 9}}), bullOf(bruna)});
  EXPECT_EQ(load(release), ImportOutcome::loaded);
}

TEST_F(BullImport, TheBreedTestsAnswerForAForeignOrEmptyFileBeforeAnyOtherCheck) {
  const auto before = contentOf(database);
  const TestRelease release(frisona);
  // The second file has no bulls at all and must get the same answers as the foreign one.
  for (const auto& bulls : {std::vector<Assignments>{bullOf(frisona)}, {}}) {
    release.write(ReleaseFile::bulls, bulls);
    EXPECT_EQ(importRelease(database, bruna, release.folder()), ImportOutcome::anotherBreed);
    EXPECT_EQ(failureOf([&] { importRelease(database, pezzataRossa, release.folder()); }), "DATI NON PEZZATA ROSSA");
  }
  // A refused import must leave the database exactly as it was.
  EXPECT_TRUE(contentOf(database) == before);
}

}  // namespace
}  // namespace vobrant

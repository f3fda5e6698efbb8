/*
 * Checks the computation behind the custom indexes without any screen. `ranked` fills a bull
 * table, defines a view ordered by `n_ilq`, completes the weights with the standard ones, computes
 * the ranking and returns its rows. `expectIndexes` runs it once per case on a single bull, so the
 * front row is the one to compare. The remaining tests look at refused weights and at the order of
 * bulls whose indexes are equal.
 */
#include "selection/ranking.h"

#include "data/workspace.h"
#include "support/expectations.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

std::vector<Record> ranked(const CustomIndex& index, WeightValues changed, const std::vector<Assignments>& bulls,
                           const Condition& filter = {}) {
  // One folder serves every call in the run, so refill has to replace the bulls of the call
  // before.
  static const QTemporaryDir folder;
  Workspace workspace(folder.path());
  const Layout& table = bullLayout(index.list);
  workspace.database().refill(table, [&](const Database::Visit& append) {
    for (const Assignments& bull : bulls)
      append(Record(table, bull));
  });
  VistaLista view(workspace.database(), index.list);
  view.define({.filter = filter, .order = {ascending("n_ilq")}});

  // merge adds only the names that `changed` lacks, so the caller's values win and the standard
  // ones fill the gaps.
  changed.merge(index.standardWeights());
  Ranking ranking(workspace, index);
  ranking.compute(changed, view);
  return ranking.rows(0, ranking.size());
}

Assignments with(Assignments bull, const Assignments& changes) {
  // The changes go after the bull's own values, so a field named twice relies on the later
  // assignment winning when the Record is built.
  bull.insert(bull.end(), changes.begin(), changes.end());
  return bull;
}

// The expected figures were worked out apart from the program.
struct Case {
  WeightValues weights;
  Assignments changes;
  double index;
};

void expectIndexes(const CustomIndex& index, const Assignments& bull, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(ranked(index, c.weights, {with(bull, c.changes)}).front().number("ilqm_c"), c.index);
}

TEST(CustomPft, AgreesWithFiguresWorkedOutByHand) {
  const Assignments bull{{"ilqm", 3100},      {"latte", 1200},     {"gras_k", 55},  {"prot_k", 48},
                         {"gras_p", 0.12},    {"prot_p", 0.08},    {"igt_p", 1.85}, {"ic_mam", 2.10},
                         {"ind_ap", " 1.25"}, {"ind_cs", "  108"}, {"long", "112"}, {"ff_ig", 104}};
  // These are the forms in which a trait can be absent: -9.99 in a number, dashes or blanks in a
  // text, and zero.
  const Assignments missing{{"igt_p", -9.99},    {"ic_mam", -9.99}, {"ind_ap", "-----"},
                            {"ind_cs", "-----"}, {"long", ""},      {"ff_ig", 0}};
  const WeightValues allChanged{{"AL", -2},     {"AG", 9.1},     {"AP", -7.3},  {"AGP", 8.2},
                                {"APP", 6.4},   {"ATIPO", -5.5}, {"AMAM", 4.6}, {"AIAP", 9.7},
                                {"ASCS", -3.8}, {"AFHL", 7.9},   {"AFRT", -6.1}};
  expectIndexes(customPft(), bull,
                {{{}, {}, 3100},
                 {{{"AGP", 0.3 - 0.1}}, {}, 3100},
                 {{{"AL", 1}}, {}, 2615},
                 {allChanged, {}, 830},
                 {{{"AL", 1}}, missing, 1520},
                 {{{"AL", 10}}, {{"latte", 9e6}}, 999'999},
                 {{{"AL", -10}}, {{"latte", 9e6}}, -99'999}});
}

TEST(CustomIte, AgreesWithFiguresWorkedOutByHand) {
  // Several traits are texts here, some with leading blanks, so they must be read as numbers
  // before they are weighted.
  const Assignments bull{{"ilqm", 1200},   {"kcas", "BB"},     {"latte", 800},    {"prot_k", 40},
                         {"gras_p", 0.15}, {"prot_p", 0.09},   {"igt_p", " 118"}, {"ic_mam", "124"},
                         {"piedi", "109"}, {"ind_mu", "  95"}, {"long", "121"},   {"ind_cs", "106"}};
  const Assignments missing{{"kcas", "AA"},      {"igt_p", "  -  "}, {"ic_mam", "0"}, {"piedi", ""},
                            {"ind_mu", "  .  "}, {"long", "--.--"},  {"ind_cs", ""}};
  const WeightValues allChanged{{"AKCAS", 20},   {"AL", 1.1},    {"AP", 4.2},  {"APG", -0.7},
                                {"APP", 2.3},    {"APFIN", 1.9}, {"AIM", 3.1}, {"APAS", 0.6},
                                {"AVEMU", -1.4}, {"AFHL", 2.7},  {"ASCS", 0.8}};
  expectIndexes(customIte(), bull,
                {{{}, {}, 1200},
                 {{{"AL", 1}}, {}, 879},
                 {allChanged, {{"kcas", "AB"}}, 1135},
                 {allChanged, {{"prot_k", -40}}, 519},
                 {allChanged, missing, 441}});
}

TEST(CustomIte, KeepsTheProteinAfterThePremiumEvenWithTheOfficialIndex) {
  const auto rows = ranked(customIte(), {},
                           {{{"kcas", "BB"}, {"prot_k", 20}, {"gras_k", 31}},
                            {{"kcas", "AB"}, {"prot_k", 20}},
                            {{"kcas", "BB"}, {"prot_k", -20}}});
  // The premium is 5% for BB and 2.5% for AB, taken on the size of the figure: 20 becomes 21 or
  // 20.5, and -20 rises to -19 instead of sinking to -21.
  EXPECT_EQ(rows[0].number("kg_protk"), 21);
  EXPECT_EQ(rows[0].number("gr_kg"), 31);
  EXPECT_EQ(rows[1].number("kg_protk"), 20.5);
  EXPECT_EQ(rows[2].number("kg_protk"), -19);
}

TEST(Ranking, RefusesWeightsThatFormNoIndex) {
  // Every name is listed, so the merge in `ranked` cannot bring back a standard weight. Milk alone
  // is refused even with no bull to rank.
  WeightValues milkAlone = customPft().standardWeights();
  for (auto& [name, value] : milkAlone)
    value = name == "AL" ? 1 : 0;
  EXPECT_THAT(failureOf([&] { ranked(customPft(), milkAlone, {}); }), HasText("PFT"));

  // These add up to zero in tenths, but not in binary.
  const WeightValues cancelling{{"AL", 0.1}, {"AP", 0.2},  {"APP", -0.3}, {"APFIN", 0},
                                {"APAS", 0}, {"AVEMU", 0}, {"AFHL", 0},   {"ASCS", 0}};
  EXPECT_THAT(failureOf([&] { ranked(customIte(), cancelling, {}); }), HasText("somma dei pesi"));
}

TEST(Ranking, KeepsTheOrderOfTheViewAmongEqualWholeIndexes) {
  std::vector<Assignments> bulls;
  for (int read = 40; read >= 1; --read)
    bulls.push_back({{"n_ilq", read}, {"latte", read % 2}, {"prot_k", read == 40 ? 5 : 0}});
  const auto rows = ranked(customPft(), {{"AL", 0.1}}, bulls);
  for (size_t place = 0; place < rows.size(); ++place) {
    EXPECT_EQ(rows[place].number("prog"), place + 1);
    EXPECT_EQ(rows[place].number("prog_olf"), place == 0 ? 40 : place);
  }
}

// A filter may leave a few bulls whose ids lie far apart; they too keep the view's order.
TEST(Ranking, KeepsTheOrderOfTheViewWhenItsIdsLieFarApart) {
  std::vector<Assignments> bulls;
  // Bull 1500 gets id 1 and bull 1 gets id 1500, so following the ids would reverse the expected
  // order.
  for (int read = 1500; read >= 1; --read)
    bulls.push_back({{"n_ilq", read}, {"ilqm", 900}});
  const auto rows =
      ranked(customPft(), {}, bulls, where("n_ilq").is(1) || where("n_ilq").is(750) || where("n_ilq").is(1500));
  QStringList places;
  for (const Record& row : rows)
    places << row.text("prog") + ':' + row.text("prog_olf");
  // `prog_olf` holds the bull's `n_ilq`, not its place in the filtered view: the second row shows
  // 750, not 2.
  EXPECT_EQ(places, (QStringList{"1:1", "2:750", "3:1500"}));
}

}  // namespace
}  // namespace vobrant

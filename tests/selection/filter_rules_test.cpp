/*
 * Checks how typed conditions become a database filter, without any dialog. Each case goes through
 * kept(), which turns the typed parts into saved rows, builds the filter for a breed and returns
 * the ids of the bulls that pass as one string, such as "ab". Four small bulls cover ordinary,
 * odd, blank and lower-case values. The tests then cover the common rules, the exceptions of
 * single breeds and the conditions that must be refused.
 */
#include "selection/filter_rules.h"

#include "data/workspace.h"
#include "support/expectations.h"

#include <QTemporaryDir>

namespace vobrant {
namespace {

// One condition as the user enters it. The name has a default because it matters mainly in error
// messages.
struct Typed {
  QString campo;
  QString operatore;
  QString valore;
  QString nome = "Nome";
};

class FilterRules : public testing::Test {
protected:
  // Bull d has a name in small letters and a birth date but no figures, so it shows how blanks are
  // treated. The name of c holds quotes and wildcard signs.
  FilterRules() {
    database.createTable(bulls);
    for (const Assignments& bull :
         std::vector<Assignments>{{{"id", "a"},
                                   {"nome", "BORGO"},
                                   {"latte", 900},
                                   {"long", "  105"},
                                   {"nascita", QDate(2018, 2, 1)},
                                   {"ff_oc", "ITA"},
                                   {"ff_ig", 101},
                                   {"toro_r", "R"}},
                                  {{"id", "b"},
                                   {"nome", "BORA"},
                                   {"latte", -20},
                                   {"long", "99"},
                                   {"nascita", QDate(2018, 2, 2)},
                                   {"ff_oc", "ITA"},
                                   {"toro_r", "RC"}},
                                  {{"id", "c"},
                                   {"nome", "O'X\" 5%_[A]"},
                                   {"latte", 1500},
                                   {"long", "--.--"},
                                   {"ff_oc", "USA"},
                                   {"ff_ig", 98}},
                                  {{"id", "d"}, {"nome", "borgo"}, {"nascita", QDate(2018, 1, 5)}}})
      database.insert(Record(bulls, bull));
  }

  // An exception from filterOf() passes through to the caller. No order is asked for, so the
  // expected strings rely on the rows coming back as they were inserted.
  QString kept(const std::vector<Typed>& typed, Breed breed = Breed::frisona) {
    std::vector<Record> conditions;
    for (const auto& [campo, operatore, valore, nome] : typed) {
      conditions.emplace_back(savedFilterTables(breed).rows, Assignments{{"nome", nome},
                                                                         {"campo", campo},
                                                                         {"tipo2", campo == "long" ? "N" : "C"},
                                                                         {"operatore", operatore},
                                                                         {"valore", valore}});
    }
    QString ids;
    for (const Record& bull : database.rows(bulls, {.where = filterOf(conditions, bulls, filterProfile(breed))}))
      ids += bull.text("id");
    return ids;
  }

  QTemporaryDir folder;
  Workspace workspace{folder.path()};
  Database& database = workspace.database();
  // A layout of its own, smaller than that of a real list. The field long holds characters, but
  // kept() marks it as numeric, so "  105" is compared as 105.
  const Layout bulls{"tori",
                     {chars("id", 1), chars("nome", 16), number("latte", 5), chars("long", 5), date("nascita"),
                      chars("ff_oc", 3), number("ff_ig", 3), chars("toro_r", 2)}};
};

// Text is trimmed and compared over the length of the typed value, with case respected: BORGO
// equals "BOR" and is therefore not greater than it. A blank figure or a row of dashes counts as
// 0, which is why d passes "< 900.5" but not "# 0". Dates are read day first, and an impossible
// one such as 31/02/2018 matches a missing date. An empty date works the same way, so "#" keeps
// the bulls that have one.
TEST_F(FilterRules, CompareEachKindOfField) {
  const std::vector<std::pair<Typed, QString>> cases{
      {{"nome", "=", " BOR "}, "ab"},
      {{"nome", "#", "BOR"}, "cd"},
      {{"nome", "<", "BORG"}, "b"},
      {{"nome", ">", "BOR"}, "cd"},
      {{"nome", "$", "OR"}, "ab"},
      {{"nome", "=", ""}, "abcd"},
      {{"nome", "#", ""}, ""},
      {{"nome", ">", ""}, ""},
      {{"latte", "=", "-20"}, "b"},
      {{"latte", "#", "0"}, "abc"},
      {{"latte", "<", "900.5"}, "abd"},
      {{"latte", ">", "900"}, "c"},
      {{"long", ">", "100"}, "a"},
      {{"long", "<", "100"}, "bcd"},
      {{"long", "=", "0"}, "cd"},
      {{"long", "#", "105"}, "bcd"},
      {{"nascita", ">", "01/02/2018"}, "b"},
      {{"nascita", "<", "1-2-2018"}, "cd"},
      {{"nascita", "=", "31/02/2018"}, "c"},
      {{"nascita", "#", ""}, "abd"},
      {{"latte", "", "", ""}, "abcd"},
      // Whatever is typed matches only itself.
      {{"nome", "$", "%"}, "c"},
      {{"nome", "=", "B_R"}, ""},
      {{"nome", "=", "O'X\" 5%_[A]"}, "c"},
      {{"nome", "=", "' OR '1'='1"}, ""},
  };
  for (const auto& [typed, ids] : cases)
    EXPECT_EQ(kept({typed}), ids) << typed.campo << typed.operatore << typed.valore;
  // Conditions are joined by "and": b fails the first with -20 and c the second with 1500.
  EXPECT_EQ(kept({{"latte", ">", "0"}, {"latte", "<", "1000"}}), "a");
}

// For frisona a condition on ff_oc also needs a value in ff_ig, so b drops out although it is ITA;
// jersey keeps it. Likewise toro_r is compared whole for frisona, where R is not RC, but by its
// beginning for jersey. For bruna the sign § matches the dashes of c and not the blank of d, and
// whatever follows the sign is ignored.
TEST_F(FilterRules, OfOneBreedHoldForThatBreedAlone) {
  const std::vector<std::tuple<Breed, Typed, QString>> cases{
      {Breed::frisona, {"ff_oc", "=", "ITA"}, "a"},  {Breed::frisona, {"ff_oc", "#", "ITA"}, "c"},
      {Breed::jersey, {"ff_oc", "=", "ITA"}, "ab"},  {Breed::frisona, {"toro_r", "=", "R"}, "a"},
      {Breed::frisona, {"toro_r", "#", "R"}, "bcd"}, {Breed::frisona, {"toro_r", ">", "R"}, "b"},
      {Breed::frisona, {"toro_r", "$", "R"}, "ab"},  {Breed::jersey, {"toro_r", "=", "R"}, "ab"},
      {Breed::bruna, {"long", "=", "§"}, "c"},       {Breed::bruna, {"long", "#", " §1"}, "abd"},
      {Breed::bruna, {"long", "$", "§"}, "c"}};
  for (const auto& [breed, typed, ids] : cases)
    EXPECT_EQ(kept({typed}, breed), ids) << nameOf(breed) << ' ' << typed.campo << typed.operatore << typed.valore;
  // For pezzata rossa the sign has no special meaning, so it fails as a number.
  EXPECT_THAT(failureOf([&] { kept({{"long", "=", "§"}}, Breed::pezzataRossa); }), HasText("non è un numero"));
}

// Each entry must make the building of the filter fail, whether through a missing or unknown
// operator, "$" on a figure or date, a value that is no number, or a field the layout lacks. A
// comma is not accepted as decimal sign, and § does not work on latte even for bruna.
TEST_F(FilterRules, NameTheConditionThatCannotBeBuilt) {
  for (Typed typed : std::vector<Typed>{{"nome", "", "A"},
                                        {"nome", "=1)", "A"},
                                        {"latte", "$", "1"},
                                        {"long", "$", "1"},
                                        {"nascita", "$", "1"},
                                        {"latte", ">", ""},
                                        {"latte", ">", "1,5"},
                                        {"long", ">", "1 OR 1"},
                                        {"latte", "=", "§"},
                                        {"1) OR (1", "=", "A"}}) {
    // The sound condition placed before it keeps the default name, so the message has to pick out
    // the faulty one and not simply the first.
    typed.nome = "Sbagliata";
    EXPECT_THAT(failureOf([&] {
                  kept({{"latte", ">", "0"}, typed}, Breed::bruna);
                }),
                HasText("Sbagliata"))
        << typed.campo << typed.operatore << typed.valore;
  }
}

}  // namespace
}  // namespace vobrant

/*
 * Builds a custom index as data plus a formula: the weights to choose from, the work table with
 * its columns, and a function that turns chosen weights into a scorer for one bull. A single table
 * of terms feeds the weight list, the fields to read and the arithmetic, so its order and field
 * names matter to all three. The scorer divides each weight by its trait's deviation, sums the
 * weighted traits and rescales the sum, so that, milk aside, doubling all the weights leaves the
 * index unchanged.
 */
#include "base/failure.h"
#include "selection/custom_index.h"
#include "selection/trait.h"

#include <cmath>

namespace vobrant {
namespace {

// The spread that the scorer gives the index: with a squared scale of 4 the factor is 600 / 2 =
// 300.
constexpr double officialDeviation = 600;
constexpr double missingTypeIndex = -9.99;

Caption label(int number, const QString& text) {
  return {numberedKey("crea_ilqme", number), text};
}

Caption header(int number, const QString& text) {
  return {numberedKey("crea_ilqmg", number), text};
}

struct Term {
  Weight weight;
  Trait trait;
  double deviation = 1;
  /// With each term above it but milk.
  std::vector<double> covariances;
};

// Milk must stay first, because `squaredScale` starts after it. Covariances are found by position:
// a term moved or inserted here shifts the lists of the terms below it, and a list that is too
// short would be read past its end.
const std::vector<Term>& terms() {
  // clang-format off
  static const std::vector<Term> table{
      {{"AL",    label(17, "Kg Latte"),     0, 1}, {"latte"},                          621.04},
      {{"AG",    label(18, "Kg Grasso"),    0.8},  {"gras_k"},                         24.82},
      {{"AP",    label(19, "Kg Proteine"),  3.6},  {"prot_k"},                         20.16, {333.19}},
      {{"AGP",   label(20, "% Grasso"),     0.2},  {"gras_p"},                         0.23,  {3.20, -0.63}},
      {{"APP",   label(21, "% Proteine"),   0.3},  {"prot_p"},                         0.11,  {0.62, 0.47, 0.01}},
      {{"ATIPO", label(22, "Tipo"),         0.4},  {"igt_p", 0, 1, missingTypeIndex},  0.99,  {5.25, 5.33, 0, 0}},
      {{"AMAM",  label(23, "Mammella"),     1.3},  {"ic_mam", 0, 1, missingTypeIndex}, 0.94,  {3.19, 3.77, 0, 0, 0.53}},
      {{"AIAP",  label(24, "Arti e Piedi"), 0.6},  {"ind_ap"},                         0.99,
       {5.48, 4.7, 0, 0, 0.41, 0.32}},
      {{"ASCS",  label(25, "Cellule"),      1.0},  {"ind_cs", 100, 5.70},              0.87,
       {0.67, -2.21, 0.02, 0, 0.05, 0.13, 0.04}},
      {{"AFHL",  label(26, "Longevità"),    0.8},  {"long", 100, 5},                   0.87,
       {-1.02, -4.31, 0.02, -0.01, 0.11, 0.26, 0.14, 0.34}},
      {{"AFRT",  label(27, "Fertilità"),    1.0},  {"ff_ig", 100, 5, 0},               0.95,
       {-7.24, -9.73, 0.04, 0, -0.19, -0.14, -0.09, 0.19, 0.30}},
  };
  // clang-format on
  return table;
}

// Milk, the first term, changes the index but not its scale.
double squaredScale(const std::vector<double>& w) {
  double sum = 0;
  for (size_t i = 1; i < terms().size(); ++i) {
    // `w[i]` is already divided by the deviation, so this square is the plain weight squared: 0.8
    // for AG gives 0.64.
    const Term& term = terms()[i];
    sum += std::pow(w[i] * term.deviation, 2);
    // Each pair is met once, hence the 2. With AG at 0.8 and AP at 3.6 alone, the sum is 0.64 +
    // 12.96 + 2 * 0.0322 * 0.1786 * 333.19, about 17.44. The `- 1` is there because milk has no
    // entry.
    for (size_t j = 1; j < i; ++j)
      sum += 2 * w[i] * w[j] * term.covariances[j - 1];
  }
  return sum;
}

// Looks up the field places once, so the scorer can read by position; the records given to it must
// therefore have the layout `bulls`. `w` and `places` run parallel to `terms()`.
Scorer pftFormula(const WeightValues& values, const Layout& bulls) {
  std::vector<double> w;
  std::vector<size_t> places;
  for (const Term& term : terms()) {
    w.push_back(values.at(term.weight.name) / term.deviation);
    places.push_back(bulls.indexOf(term.trait.field));
  }
  const double square = squaredScale(w);
  // With no weight but milk's the square is 0 and the division below would fail; negative
  // covariances are the reason for testing below 0 too.
  if (square <= 0)
    throw Failure("Impossibile calcolare il PFT: serve almeno un peso diverso da zero oltre a quello del latte");

  // Captures copies, as the scorer is called after this function has returned.
  return [w, places, factor = officialDeviation / std::sqrt(square)](const Record& bull) {
    double raw = 0;
    for (size_t i = 0; i < w.size(); ++i)
      raw += w[i] * terms()[i].trait.standardised(bull.values()[places[i]]);
    return Score{factor * raw};
  };
}

// `prog` and `ilqm_c` are filled by `Ranking`, the rest from the view. The six places of `ilqm_c`
// fit the range -99999 to 999999 to which `Ranking` clamps a computed index.
Layout creato() {
  return {"creato",
          {number("prog", 5), number("prog_olf", 5), chars("nome", 16), chars("marca", 14), number("ilqm", 5),
           number("ilqm_c", 6), chars("rank", 2), number("latte", 5), number("gras_k", 4), number("prot_k", 4),
           number("gras_p", 5, 2), number("prot_p", 5, 2), number("igt_p", 5, 2), number("ic_mam", 5, 2),
           chars("ind_ap", 5), number("ff_ig", 5), chars("ind_cs", 5), chars("long", 5), chars("centro_fa", 16)}};
}

}  // namespace

CustomIndex customPft() {
  CustomIndex index{
      .name = "crea_ilqm2",
      .list = List::frpr,
      .formula = pftFormula,
      .workTable = creato(),
      .renamed = {{"prog_olf", "n_ilq"}, {"nome", "nome_sog_c"}, {"marca", "m_sogg"}},
      .columns = {{"prog", header(13, "Prog.")},
                  {"nome", header(1, "Nome")},
                  {"ilqm_c", header(2, "N.PFT"), Mask{"###,###"}},
                  {"ilqm", header(3, "Pft OLD")},
                  {"rank", header(4, "Rank")},
                  {"latte", header(5, "Latte")},
                  {"gras_k", header(6, "Kg Gra.")},
                  {"gras_p", header(7, "% Gra.")},
                  {"prot_k", header(8, "Kg Prot.")},
                  {"prot_p", header(9, "% Prot.")},
                  {"igt_p", header(10, "Tipo")},
                  {"ic_mam", header(11, "I.Mam.")},
                  {"ind_ap", header(14, "IAP")},
                  {"ind_cs", header(15, "Cell.")},
                  {"long", header(16, "Long.")},
                  {"ff_ig", header(17, "Fert.")},
                  {"centro_fa", header(12, "Centro IA")}},
      .title = label(14, "Crea PFT"),
      .notice = label(15, "dati non ufficiali"),
      .weightsHeading = label(16, "Peso Indici"),
      .tipStem = "crea_ilqmo",
  };
  // `Ranking` reads just these fields and `ilqm` for scoring, so a trait left out here could not
  // be found by `pftFormula`.
  for (const Term& term : terms()) {
    index.weights.push_back(term.weight);
    index.formulaFields << term.trait.field;
  }
  return index;
}

}  // namespace vobrant

/*
 * Defines the ITE as data and a formula: a table of ten weighted traits, the work table, and the
 * builder's columns and texts. The trait table feeds the spinners, the list of fields to read and
 * the formula itself, so a new trait is entered there once. iteFormula checks the weights and
 * returns a scorer, which is then called for each bull.
 */
#include "base/failure.h"
#include "base/numbers.h"
#include "selection/custom_index.h"
#include "selection/trait.h"

#include <cmath>
#include <numeric>

namespace vobrant {
namespace {

// The weighted mean of the standardised traits is multiplied by this to give the index.
constexpr double officialDeviation = 635;

Caption label(int number, const QString& text) {
  return {numberedKey("crea_itee", number), text};
}

Caption header(int number, const QString& text) {
  return {numberedKey("crea_iteg", number), text};
}

struct Term {
  Weight weight;
  Trait trait;
  // The trait is then scored from the protein after the premium, and not from the stored field.
  bool earnsPremium = false;
};

const std::vector<Term>& terms() {
  // clang-format off
  static const std::vector<Term> table{
      {{"AL",    label(18, "Kg Latte"),             0},   {"latte",  0,   635}},
      {{"AP",    label(19, "Kg Proteine"),          5},   {"prot_k", 0,   22.52}, true},
      {{"APG",   label(20, "% Grasso"),             0},   {"gras_p", 0,   0.18}},
      {{"APP",   label(21, "% Proteine"),           1},   {"prot_p", 0,   0.11}},
      {{"APFIN", label(22, "I.Punteggio Finale"),   1},   {"igt_p",  100, 12, 0}},
      {{"AIM",   label(23, "I.Mammella"),           0},   {"ic_mam", 100, 12, 0}},
      {{"APAS",  label(24, "Pastoie"),              0.5}, {"piedi",  100, 12, 0}},
      {{"AVEMU", label(25, "Velocità Mungitura"),   1},   {"ind_mu", 100, 12}},
      {{"AFHL",  label(26, "Longevità funzionale"), 2},   {"long",   100, 12}},
      {{"ASCS",  label(27, "Cellule Somatiche"),    0.5}, {"ind_cs", 100, 12}},
  };
  // clang-format on
  return table;
}

// The premium lengthens a positive figure and shortens a negative one.
double proteinWithPremium(const QString& genotype, double protein, double premium) {
  const double share = genotype == u"BB" ? 1 : genotype == u"AB" ? 0.5 : 0;
  // At a premium of 5, a protein of 20 becomes 21 for BB and 20.5 for AB, while -20 becomes -19
  // for BB. Other genotypes leave it unchanged.
  return protein + std::abs(protein) * share * premium / 100;
}

Scorer iteFormula(const WeightValues& values, const Layout& bulls) {
  std::vector<double> w;
  // Both lists run parallel to terms(). Finding the places here spares a search by name for each
  // bull.
  std::vector<size_t> places;
  for (const Term& term : terms()) {
    w.push_back(values.at(term.weight.name));
    places.push_back(bulls.indexOf(term.trait.field));
  }
  // Rounding removes the tiny remainder that weights such as 0.1, 0.2 and -0.3 leave, so the test
  // for zero holds. The standard weights add up to 11. The premium is not a term and does not
  // count.
  const double sum = roundTo(std::accumulate(w.begin(), w.end(), 0.0), 1);
  if (sum == 0)
    throw Failure("Impossibile calcolare l'ITE: la somma dei pesi è zero");

  // Everything is captured by value, so the scorer needs neither the weights nor the layout
  // afterwards. Its bulls must have their fields in the order of that layout.
  return [w, places, sum, premium = values.at("AKCAS"), genotypePlace = bulls.indexOf("kcas"),
          proteinPlace = bulls.indexOf("prot_k")](const Record& bull) {
    const std::vector<Value>& fields = bull.values();
    // The genotype must be stored as text and the protein as a number, or std::get throws.
    const double protein =
        proteinWithPremium(std::get<QString>(fields[genotypePlace]), std::get<double>(fields[proteinPlace]), premium);
    double total = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      const Term& term = terms()[i];
      // For a BB bull with "prot_k" 22.52 and a premium of 5, the protein is 23.646 and its share
      // 1.05, which the weight 5 turns into 5.25. If the other terms come to 0, the index is 5.25
      // / 11 * 635, about 303.
      total += w[i] * (term.earnsPremium ? protein / term.trait.unit : term.trait.standardised(fields[places[i]]));
    }
    return Score{total / sum * officialDeviation, protein};
  };
}

Layout creato_b() {
  // Most names match a field of the bull; the four that differ are mapped under .renamed below.
  return {"creato_b",
          {number("prog", 5), chars("nome", 16), chars("marca", 14), number("ilqm", 5), number("ilqm_c", 6),
           chars("rank", 2), number("latte", 5), number("prot_k", 4), number("prot_p", 5, 2), number("gr_kg", 4),
           number("gr_p", 5, 2), chars("igt_p", 5), chars("piedi", 5), chars("long", 5), chars("ind_cs", 6),
           chars("ind_mu", 5), chars("ic_mam", 5), chars("centro_fa", 16), number("kg_protk", 5, 1)}};
}

}  // namespace

CustomIndex customIte() {
  CustomIndex index{
      .name = "crea_ite",
      .list = List::brpr,
      .isMaximised = true,
      .cardNavigates = true,
      .weights = {{.name = "AKCAS",
                   .label = label(17, "% premio per K-cas. BB"),
                   .standard = 5,
                   .step = 1,
                   .lowest = 0,
                   .highest = 99,
                   .decimals = 0}},
      .formula = iteFormula,
      .formulaFields = {"kcas"},
      .workTable = creato_b(),
      .renamed = {{"nome", "nome_sog_c"}, {"marca", "m_sogg"}, {"gr_kg", "gras_k"}, {"gr_p", "gras_p"}},
      .columns = {{"prog", header(13, "Prog.")},
                  {"nome", header(1, "Nome")},
                  {"ilqm_c", header(2, "N.PFT"), Mask{"###,###"}},
                  {"ilqm", header(3, " ")},
                  {"rank", header(4, "Rank")},
                  {"latte", header(5, "Latte")},
                  {"gr_kg", header(8, "Gr. Kg")},
                  {"gr_p", header(9, "Gr. %")},
                  {"prot_k", header(6, "Pr. Kg")},
                  {"prot_p", header(7, "Pr. %")},
                  {"igt_p", header(10, "P.Fin.")},
                  {"ic_mam", header(11, "I.Mamm.")},
                  {"centro_fa", header(12, "Centro IA")}},
      .reportedWeights = {"AL", "AP", "APP", "AFHL", "ASCS", "AVEMU", "APFIN", "APAS"},
      .title = label(14, "Crea ITE"),
      .notice = label(15, "dati non ufficiali"),
      .weightsHeading = label(16, "Peso Indici"),
      .tipStem = "crea_ite",
  };
  // Adds each term's weight and field, so "prot_k" reaches the formula's fields this way, next to
  // "kcas".
  for (const Term& term : terms()) {
    index.weights.push_back(term.weight);
    index.formulaFields << term.trait.field;
  }
  return index;
}

}  // namespace vobrant

#include "cards/pezzata_rossa/bars.h"
#include "cards/pezzata_rossa/pages.h"
#include "cards/production.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

const Mask reliability = unlessZero("99");

Facts merit() {
  return {
      {label("o06", "I.D.A."), Figure("ilqm", Mask{"99,999"}).prominent()},
      {label("o07", "Rank"), Figure("rank", unlessZero("99")).prominent()},
      {label("o11", "ATT. %"), Figure("attend_p", Mask{"99"}).prominent()},
  };
}

Facts proof() {
  return {
      {label("o12", "Data"), "data_p"},
      {label("o14", "Allevamenti"), "allev_p", count},
      {label("o15", "Figlie ITA"), "figlie_p", unlessZero("999,999")},
      {label("o16", "Figlie ITB"), "figlie_e_p", count},
  };
}

Table yields(Label title) {
  Table table =
      productionTable(std::move(title), {label("o08", "Latte"), label("o09", "Grasso"), label("o10", "Proteine")});
  // As wide as the bars of the indices below it.
  table.widths = {8, 3, 6, 6, 21};
  return table;
}

Facts genotypes(QString lactoglobulin) {
  return {
      {fixed("K-Cas."), "k_case", Mask{"XX"}},
      {fixed(std::move(lactoglobulin)), "beta_lg", Mask{"XX"}},
      {fixed("B-Cas."), "beta_case", Mask{"XXXX"}},
  };
}

Table daughterYields() {
  const auto period = [](Label name, const char* milk, const char* fat, const char* protein, const char* daughters) {
    const Mask perCent = unlessZero("9.99");
    return Cells{std::move(name), {milk, count}, {fat, perCent}, {protein, perCent}, {daughters, count}};
  };
  return {label("h02"),
          {{}, label("o18", "Latte"), label("o19", "Grasso"), label("o20", "Proteine"), fixed("Figlie")},
          {
              period(label("o17", "Figlie 100 gg"), "l_100g", "g_100g", "p_100g", "nf_100g"),
              period(label("o51", "1.La"), "evm_l", "evm_g", "evm_p", "nf_1l"),
              period(label("o52", "2.La"), "l_2l", "g_2l", "p_2l", "nf_2l"),
              period(label("o53", "3.La"), "l_3l", "g_3l", "p_3l", "nf_3l"),
          },
          {3, 2, 2, 2, 2}};
}

Strip herds() {
  return {.facts = {
              {label("o21", "Num. Allev. con Figlie"), "num_af", unlessZero("999.9")},
              {label("o50", "Media Az.le"), "maz_af", unlessZero("9999")},
          }};
}

Table functionalIndices() {
  const auto row = [](Label name, const char* field, const Mask& mask, Cells proof) {
    proof.resize(4);
    proof.insert(proof.begin(), {std::move(name), Figure(field, mask).prominent()});
    proof.emplace_back(provenIndexBar(field));
    return proof;
  };
  const Mask always{"999"};
  const Mask known = unlessZero();
  // clang-format off
  return {label("h03"),
    {{}, {}, label("o25", "Att. %"), label("o26", "Allev."), label("o27", "Figlie"), {}, BarScale::ofBase100()},
    {
      row(label("o23", "IGT Carne"),      "igt_c",     always, {{"acc_ic", Mask{"99"}}}),
      row(label("o24", "Mungibilità"),    "ind_mu",    always, {{"att_mu", reliability}, {"allev_mu", count}, {"figlie_mu", count}}),
      row(label("o22", "Facilità Parto"), "ind_parto", known,  {{"att_dp", reliability}, {"allev_dp", count}, {"figlie_dp", count}, "cla_parto"}),
      row(label("o34", "Cellule Somatiche").withoutTip(),
                                          "ind_cs",    known,  {{"attend_cs", reliability}, {"allev_cs", count}, {"figlie_cs", count}, "orig_cs"}),
      row(label("o54", "Fertilità"),      "ind_fert",  known,  {{"fert_a", reliability}, {}, {"fert_f", count}}),
      row(label("o55", "Longevità"),      "ind_long",  known,  {{"long_a", reliability}, {}, {"long_f", count}}),
    },
    {8, 3, 3, 3, 4, 2, 21}};
  // clang-format on
}

Table youngYields() {
  Table table = yields(label("p02", "Produzione").worded(pageName).lentTo());
  for (Cells& row : table.rows)
    row.back() = colouredBySign(std::get<BarFigure>(row.back().content));
  return table;
}

Table youngIndices() {
  const auto row = [](const Label& name, const char* field, const Mask& mask = unlessZero("999")) {
    return Cells{name.withoutTip(), Figure(field, mask).prominent(), fixed(""), fixed(""), youngIndexBar(field)};
  };
  return {label("h03"),
          {{}, {}, {}, {}, youngIndexScale()},
          {
              row(fixed("Mungibilità").reportedAs("c2"), "ind_mu", Mask{"999"}),
              row(label("o22", "Facilità Parto"), "ind_parto"),
              row(label("o23", "IGT Carne"), "igt_c", Mask{"999"}),
              row(label("t01", "Taglia"), "taglia"),
              row(label("t02", "Muscolosità"), "musc"),
              row(label("t03", "Arti & Piedi"), "arti_piedi"),
              row(label("t04", "Mammella"), "mammella"),
              row(label("o34", "Cellule Somatiche").worded(properCase), "ind_cs"),
          },
          {8, 3, 6, 6, 21}};
}

Page productionPage(Block content) {
  return {"p2", label("p02", "\\<Produzione"), std::move(content)};
}

}  // namespace

Page provenProductionPage() {
  return productionPage(Column{{
      Row{{{Strip{.facts = merit()}, 2}, {Strip{.facts = proof()}, 3}}},
      Row{{{yields(label("o13", "INDICI INTERBULL")), 16},
           {Row{{Group{label("h01"), genotypes("B-Latg.")}, Illustration{"pr_formaggi.jpg"}}}, 9}}},
      Row{{{functionalIndices(), 16}, {Column{{daughterYields(), herds()}}, 9}}},
  }});
}

Page youngProductionPage() {
  const Column side{{
      Strip{.facts = merit()},
      Strip{label("h01"), genotypes("B-Latt.")},
      Illustration{"pr_formaggi.jpg"},
      Illustration{"carne.jpg"},
  }};
  return productionPage(Row{{{Column{{youngYields(), youngIndices()}}, 7}, {side, 3}}});
}

}  // namespace vobrant::cards::pezzata_rossa

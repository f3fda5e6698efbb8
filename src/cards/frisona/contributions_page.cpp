/*
 * Lays out the page that shows how relatives contribute to a bull's indices. The large table lists
 * the relatives' figures for four type traits, their weights, and the products that
 * contributionsTo works out from both. Beside it stand a small production table and four buttons,
 * each opening a chart of one trait's breakdown. A `place` from 0 to 3 picks the same trait in
 * typeTraits, typeNames and chartSubjects, so the three arrays must keep one order.
 */
#include "cards/frisona/contributions.h"
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

constexpr std::array typeNames{"Prof.", "Legam", "Arti", "Piedi"};
constexpr std::array chartSubjects{"Profondità", "Legamento", "Arti", "Piedi"};
const Mask twoDecimals{"999.99"};

Label heading(int number) {
  return label('c', number, numberedKey("c", number));
}

Cells closedByIndex(Cells row, const InheritedTrait& trait) {
  // The trait is captured by copy, and its names are string literals, so the function stays valid
  // after the row is built.
  const auto residual = [trait](const Bull& bull) { return contributionsTo(trait, bull.record).residual; };
  // Index rows and contribution rows of one trait both end with these two cells. Their names and
  // values are the same in both, so a report that keeps the first loses nothing.
  row.emplace_back(Figure::number(trait.residualName(), residual, twoDecimals));
  row.emplace_back(trait.indexField, twoDecimals);
  return row;
}

Cells figuresRow(int place) {
  const InheritedTrait& trait = typeTraits[place];
  // Places 0 to 3 give the keys c19 to c22, just short of c23, the caption of the weights.
  Cells row{label('c', 19 + place, typeNames[place])};
  for (size_t group = 0; group < groupSuffixes.size(); ++group)
    row.emplace_back(trait.figureField(group), twoDecimals);
  return closedByIndex(row, trait);
}

Cells weightsRow() {
  Cells row{label("c23", "PESO")};
  // Weight fields depend on the group and on isType, not on the trait: the sire's is "peso_pa_m"
  // for all four. One row therefore serves them all.
  for (size_t group = 0; group < groupSuffixes.size(); ++group)
    row.emplace_back(typeTraits.front().weightField(group), twoDecimals);
  // The residual and the index enter with weight 1. The two cells have no name, so they stay out
  // of the report.
  row.insert(row.end(), 2,
             Figure::number(
                 {}, [](const Bull&) { return 1; }, twoDecimals));
  return row;
}

Cells contributionsRow(int place) {
  const InheritedTrait& trait = typeTraits[place];
  Cells row{label('c', 25 + place, typeNames[place])};
  for (size_t group = 0; group < groupSuffixes.size(); ++group) {
    // Each cell repeats the whole breakdown and takes its own group from it, so cells share no
    // state.
    const auto part = [=](const Bull& bull) { return contributionsTo(trait, bull.record).ofGroups[group]; };
    row.emplace_back(Figure::number(trait.contributionName(group), part, twoDecimals));
  }
  return closedByIndex(row, trait);
}

Table typeTable() {
  // A full row has seven cells: label, four groups, residual and index. The seven headings, the
  // first of them empty, must match.
  return {label("c17", "M O  R F O L O G I A"),
          {{}, heading(1), heading(2), heading(3), heading(4), heading(5), heading(6)},
          {
              {label("c18", "I N D I C I")},
              figuresRow(0),
              figuresRow(1),
              figuresRow(2),
              figuresRow(3),
              weightsRow(),
              {label("c24", "C O N T R I B U T O")},
              contributionsRow(0),
              contributionsRow(1),
              contributionsRow(2),
              contributionsRow(3),
          }};
}

Table productionTable() {
  // Production shows only the figures of the daughters and their dams, hence the captions c03 and
  // c04 of the large table.
  return {label("c07", "P R O D U Z I O N E"),
          {label("c08", "I N D I C I"), heading(3).lentTo(), heading(4).lentTo()},
          {
              {label("c09", "Latte"), "cf_latte", "ca_latte"},
              {label("c10", "Grasso"), "cf_gr", "ca_gr"},
              {label("c11", "Prot."), "cf_pr", "ca_pr"},
          },
          {1, 1, 1}};
}

Button chartButton(int place) {
  const InheritedTrait& trait = typeTraits[place];
  // Nothing is worked out until the click, when the chart is made for the bull then on the card.
  const auto opens = [=](const Bull& bull) {
    return CardWindow{
        .name = "grafico3",
        .caption = codeAndName(bull, "nome_sog_l"),
        .title = QString("Contributo all'Indice ") + chartSubjects[place],
        .contents = {Chart{chartTemplate("graph2"), barsOf(contributionSheet(trait, bull.record))}},
    };
  };
  return {QString("grafico_") + trait.stem, label('c', 25 + place, typeNames[place]).lentTo(), "graph_4.ico", opens};
}

}  // namespace

Page contributionsPage() {
  const Column side{{
      {productionTable(), 5},
      {Row{{chartButton(0), chartButton(1)}}, 3},
      {Row{{chartButton(2), chartButton(3)}}, 3},
  }};
  // The table and the side column share the width as 7 to 3. The page is enabled only where the
  // origin of the data begins with "IT".
  return {"p4", label("p04", "\\<Contr. IGV/IGT"), Row{{{typeTable(), 7}, {side, 3}}}, hasItalianProof};
}

}  // namespace vobrant::cards::frisona

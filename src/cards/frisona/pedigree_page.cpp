/*
 * Builds page p1, the family tree with pop-ups for the ancestors and a summary of the dams.
 * `popupStyle` sets the labels and scores from which `ancestorPopups` makes the pop-ups, and
 * `damSummary` takes most of its captions from the same style. The overload for a kind fills in
 * what differs between the cards, and the overload for a `Pedigree` adds the labels, the
 * inbreeding and the picture.
 */
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

// The long name steps in only for a record of the `frpr` list whose short name is empty. A record
// of another list gives its short name even when that is empty.
QString shortNameOrLong(const Bull& sire) {
  const bool isProven = sire.record.layout().name() == nameOf(List::frpr);
  return sire.record.trimmed(isProven && sire.text("nome_sog_c").isEmpty() ? "nome_sog_l" : "nome_sog_c");
}

/// "LATTAZIONE" gives "Lat.".
QString abbreviated(const QString& heading) {
  return properCase(heading.left(3)) + '.';
}

std::map<Relative, Popup> popups(ListKind kind) {
  PopupStyle style = popupStyle(fixed("PFT"));
  if (kind != ListKind::proven)
    return ancestorPopups(style);
  // The positions follow the order of the scores in `popupStyle`: 1 is `ag` and 3 is `cc`. The
  // labels have to change before `ancestorPopups` reads the style.
  style.scores[1].label = fixed("S.T.");
  style.scores[3].label = fixed("A.P.");
  auto popups = ancestorPopups(style);
  popups.at(Relative::sireSire).name = Figure::text("nome_sog_c", shortNameOrLong);
  return popups;
}

}  // namespace

PopupStyle popupStyle(Label index) {
  const Mask code{"!!"};
  PopupStyle style = translatedPopupStyle(label, {"frpr"});
  style.index = std::move(index);
  style.scores = {
      {fixed("P.Tot."), "punti", unlessZero("99")},
      {fixed("A.G."), "ag", code},
      {fixed("C.L."), "cl", code},
      {fixed("C.C."), "cc", code},
      {fixed("A.M."), "am", code},
  };
  return style;
}

std::vector<Facts> damSummary(const PopupStyle& style, const Mask& index) {
  return {
      {{style.index, "ilqm", index}, {fixed("Rank"), "rank"}, {style.milk, "latte", Mask{"99999"}}},
      {{style.proteinKg, "kg_prt"}, {style.udder, "icm"}, {label("g09", "Lat.").worded(abbreviated).lentTo(), "nl"}},
      {{style.ageAtCalving, "eta_parto"}, {style.milkKg, "kg_latte", Mask{"999999"}}, {style.fatPerCent, "per_gra"}},
      {{style.proteinPerCent, "per_pro"}, {fixed("P.Tot."), "punti"}, {fixed("A.M."), "am"}},
  };
}

// Overwrites the labels, facts and picture of the tree, so values that a caller sets for these
// three are lost. The other members pass through as the caller filled them.
Page pedigreePage(Pedigree tree) {
  tree.labels = ancestorLabels(label);
  tree.facts = {{label("g08", "Consanguineità"), "consang"}};
  tree.picture = "gen_fri.jpg";
  return {"p1", label("p01", "\\<Genealogia"), std::move(tree)};
}

Page pedigreePage(ListKind kind) {
  return pedigreePage(Pedigree{.sireLists = {List::frpr, List::frni},
                               .marksGenomics = true,
                               .popups = popups(kind),
                               // The card of the bulls not enabled in Italy sums up no dams.
                               .cowSummary = kind == ListKind::third
                                                 ? std::vector<Facts>()
                                                 : damSummary(popupStyle(fixed("PFT")), Mask{"99999"})});
}

}  // namespace vobrant::cards::frisona

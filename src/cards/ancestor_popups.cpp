/*
 * Builds the pop-ups that a pedigree opens on its ancestors. A breed starts from
 * translatedPopupStyle, changes what differs for it, and hands the style to ancestorPopups. That
 * walks allKin and sends cows to cowPopup and bulls to sirePopup, so the rows are laid down here
 * once and the style supplies only labels, masks and texts.
 */
#include "cards/ancestor_popups.h"

namespace vobrant::cards {
namespace {

Popup sirePopup(const PopupStyle& style, Relative relative) {
  Facts facts{
      {style.origin, "orig_p"},
      {style.index, "ilqm"},
      {fixed("Rank"), style.sireRank},
      {style.milk, "latte", unlessZero("99,999")},
  };
  // The two rows go behind the milk row, so a sire further back stops at four facts.
  if (relative == Relative::sire)
    facts.insert(facts.end(), {{style.proteinKg, "prot_k", unlessZero()}, {style.udder, style.sireUdder}});
  return {Figure("nome_sog_c"), "m_sogg", {Strip{.facts = facts}}, style.noSire};
}

Popup cowPopup(const PopupStyle& style, Relative relative) {
  const Facts indices{
      {style.index, "ilqm", style.cowIndex},       {fixed("Rank"), "rank", style.cowRank},
      {style.milk, "latte", unlessZero("99,999")}, {style.proteinKg, "kg_prt", unlessZero()},
      {style.udder, "icm", style.cowUdder},
  };
  const Facts lactation{
      {{}, "data_p"},
      {fixed("nl"), "nl"},
      {style.ageAtCalving, "eta_parto"},
      {style.daysInMilk, "gg_lat"},
      {style.milkKg, "kg_latte"},
      {style.fatPerCent, "per_gra", unlessZero("9.99")},
      {style.fatKg, "kg_gra"},
      {style.proteinPerCent, "per_pro", unlessZero("9.99")},
      {style.proteinKg, "kg_pro"},
  };
  // The date of the classification comes first and has no label; a style without scores leaves it
  // as the only fact.
  Facts classification{{{}, "data_val"}};
  classification.insert(classification.end(), style.scores.begin(), style.scores.end());
  // A cow other than the dam takes the granddam's text.
  return {.codeField = "marca",
          .strips = {{{}, indices}, {style.lactation, lactation}, {style.classification, classification}},
          .absence = relative == Relative::dam ? style.noDam : style.noGranddam};
}

}  // namespace

// Members not named here keep their defaults. The index and origin labels have no default text and
// the scores start empty, so the breed must fill them before it calls ancestorPopups.
PopupStyle translatedPopupStyle(KeyFamily card, KeyFamily grid) {
  return {
      .milk = card("o08", "Latte").lentTo(),
      .proteinKg = grid("g13", "Pr Kg").lentTo(),
      .lactation = card("g09", "LATTAZIONE").lentTo(),
      .milkKg = card("o18", "Kg Latte").lentTo(),
      .fatPerCent = grid("g09", "Gr %").lentTo(),
      .fatKg = grid("g12", "Gr Kg").lentTo(),
      .proteinPerCent = grid("g10", "Pr %").lentTo(),
      .classification = card("p03", "MORFOLOGIA").worded(pageName).lentTo(),
  };
}

std::map<Relative, Popup> ancestorPopups(const PopupStyle& style) {
  std::map<Relative, Popup> popups;
  for (const Kin& kin : allKin)
    popups.emplace(kin.relative, kin.isCow() ? cowPopup(style, kin.relative) : sirePopup(style, kin.relative));
  return popups;
}

}  // namespace vobrant::cards

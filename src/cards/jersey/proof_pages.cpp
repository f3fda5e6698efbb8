// The three pages that are the Frisona card's, with the Jersey figures.

#include "cards/jersey/pages.h"

namespace vobrant::cards::jersey {
namespace {

const Mask totalMerit{"9,999.9"};

Strip merit() {
  return {.facts = {
              {label("o06", "ILQM"), Figure("ilqm", totalMerit).prominent()},
              {label("o07", "Rank"), Figure("rank").prominent()},
          }};
}

Strip proof() {
  const Fact italianWeight{label("o47", "Peso Italia su IGT Interbull %"), "peso_it"};
  Facts facts = frisona::proofFacts();
  facts.push_back({label("o16", "Figlie eff."), "figlie_e_p", unlessZero("999,999")});
  facts.push_back(italianWeight.onlyWhen(std::not_fn(hasItalianProof)));
  return {.facts = facts};
}

Group geneticTests() {
  const Mask code{"XX"};
  return {label("h01"),
          {
              {fixed("K-Cas."), "kcas", code},
              {fixed("BLAD"), "blad", code},
              {fixed("Mule Foot"), "mulefoot", code},
              {fixed("Bulldog"), "bulldog", code},
              {fixed("CVM"), "cvm", code},
          }};
}

Group daughterYields() {
  return {.title = label("o17", "EVM   FIGLIE"),
          .facts =
              {
                  {label("o18", "Latte"), "evm_l", unlessZero("99,999")},
                  {label("o19", "Grasso"), "evm_g", unlessZero("999")},
                  {label("o20", "Proteine"), "evm_p", unlessZero("999")},
                  {label("o21", "Lattazioni in corso %"), "per_lat_c", unlessZero("999")},
              },
          .lines = 5};
}

TraitLook lookWithRedPoles(double value) {
  TraitLook look = deviationLook(value);
  look.poleInk = pureRed;
  return look;
}

}  // namespace

Page productionPage() {
  return frisona::productionPage(
      Row{{{merit(), 5}, {proof(), 20}}},
      Row{{{geneticTests(), 5}, {daughterYields(), 6}, {frisona::inseminations(), 6}, {Illustration{"conf2.jpg"}, 4}}});
}

Page morphologyPage() {
  Profile profile = deviationProfile(label, frisona::linearTraits());
  profile.look = lookWithRedPoles;
  Page page = frisona::morphologyPage(ListKind::proven, std::move(profile), {Illustration{"jersey.jpg"}, 9});
  // The proven card words two of its tabs in Italian whatever the language, and its access keys stay free of theirs.
  // The Frisona caption still heads the report and the dam pop-ups, which need its access mark in front.
  page.caption = ownLabel("p03", "\\<Morfologia");
  return page;
}

Page pedigreePage(ListKind kind) {
  PopupStyle style = frisona::popupStyle(fixed("IQJ"));
  style.cowIndex = totalMerit.blankAtZero();
  // Milk, protein and udder index are blank at 0 in every sire's pop-up. So is the Jersey rank, which the Frisona
  // sire's pop-up shows as stored: a rank that reads as 0 places the bull nowhere.
  style.sireRank = textUnlessZero("rank");
  return frisona::pedigreePage(Pedigree{.sireLists = {List::jepr},
                                        .staysInSubset = kind == ListKind::proven,
                                        .showsSigns = true,
                                        .popups = ancestorPopups(style),
                                        .cowSummary = frisona::damSummary(style, Mask{"99999.9"})});
}

}  // namespace vobrant::cards::jersey

/*
 * Fits the shared ancestor pop-ups to the Bruna and puts them on the page p1. popups() takes the
 * translated style, overrides what differs and only then builds the map. The pop-ups are made from
 * the style as it stands at that call, so a later change to it has no effect on them.
 */
#include "cards/ancestor_popups.h"
#include "cards/bruna/pages.h"

namespace vobrant::cards::bruna {
namespace {

std::map<Relative, Popup> popups(ListKind kind) {
  const KeyFamily grid{"brpr"};
  const Mask code{"!!"};
  PopupStyle style = translatedPopupStyle(label, grid);
  style.index = fixed("ITE");
  style.origin = fixed("Or.");
  style.udder = grid("g14", "ICM").lentTo();
  style.sireUdder = Figure("ic_mam");
  // Empty masks replace the defaults that act on zero.
  style.cowRank = style.cowUdder = Mask{};
  style.ageAtCalving = label("g16", "aa mm");
  style.daysInMilk = label("g17", "gg");
  style.scores = {
      {label("g10", "P.Tot."), "punti", unlessZero("99")},
      {label("g11", "ST."), "ag", code},
      {label("g13", "C.L."), "cl", code},
      {label("g14", "C.C."), "cc", code},
      {label("g15", "A.M."), "am", code},
      {label("g12", "Arti"), "ap", code},
  };
  style.noSire.box = Absence::Box::plain;
  // This also removes the default messages for a missing dam or granddam.
  style.noDam = style.noGranddam = {};

  auto popups = ancestorPopups(style);
  if (kind == ListKind::proven) {
    style.origin = fixed("Val.");
    // A second map is built with the new origin label and only the sire is taken from it, so the
    // other bulls keep "Or.".
    popups.at(Relative::sire) = ancestorPopups(style).at(Relative::sire);
  }
  return popups;
}

}  // namespace

Page pedigreePage(ListKind kind) {
  return {
      "p1", label("p01", "\\<Genealogia"),
      Pedigree{.sireLists = {List::brpr}, .showsCodes = true, .labels = ancestorLabels(label), .popups = popups(kind)}};
}

}  // namespace vobrant::cards::bruna

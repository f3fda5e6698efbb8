#include "cards/ancestor_popups.h"
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

QString shortNameOrLong(const Bull& sire) {
  const bool isProven = sire.record.layout().name() == nameOf(List::frpr);
  return sire.record.trimmed(isProven && sire.text("nome_sog_c").isEmpty() ? "nome_sog_l" : "nome_sog_c");
}

std::map<Relative, Popup> popups(ListKind kind) {
  const bool isProven = kind == ListKind::proven;
  const Mask code{"!!"};
  PopupStyle style = translatedPopupStyle(label, {"frpr"});
  style.index = fixed("PFT");
  style.scores = {
      {fixed("P.Tot."), "punti", unlessZero("99")},
      {fixed(isProven ? "S.T." : "A.G."), "ag", code},
      {fixed("C.L."), "cl", code},
      {fixed(isProven ? "A.P." : "C.C."), "cc", code},
      {fixed("A.M."), "am", code},
  };
  auto popups = ancestorPopups(style);
  if (isProven)
    popups.at(Relative::sireSire).name = Figure::text("nome_sog_c", shortNameOrLong);
  return popups;
}

}  // namespace

Page pedigreePage(ListKind kind) {
  return {"p1", label("p01", "\\<Genealogia"),
          Pedigree{
              .sireLists = {List::frpr, List::frni},
              .marksGenomics = true,
              .labels = ancestorLabels(label),
              .popups = popups(kind),
              .facts = {{label("g08", "Consanguineità"), "consang"}},
              .picture = "gen_fri.jpg",
          }};
}

}  // namespace vobrant::cards::frisona

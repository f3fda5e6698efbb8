/*
 * Lays out the page p3, with the type profile beside a column of supporting facts. The column
 * holds the notice for bulls without data, the indices, the facts about the proof and a picture
 * that opens larger contents in a window. indices() and proof() only describe fields and labels;
 * the bull's values are read later.
 */
#include "cards/bruna/pages.h"
#include "cards/bruna/type_profile.h"

namespace vobrant::cards::bruna {
namespace {

Strip indices() {
  return {.facts = {
              {label("o39", "I.Punt.Finale").reportedAs("ctipo"), Figure("igt_p").prominent()},
              {label("o47", "I.Mamm."), Figure("ic_mam").prominent()},
              {label("o48", "Arti/Piedi").reportedAs("cartipiedi"), Figure("ind_ap").prominent()},
          }};
}

Group proof() {
  return {.facts = {
              {label("o45", " "), Figure::month("data_mo", " 0/   0")},
              {label("o40", "Origine"), "orig_mo"},
              {label("o41", "Attendibilità"), "attend_mo", unlessZero("99")},
              {label("o42", "Allevamenti"), "allev_mo", count},
              {label("o43", "Figlie"), "figlie_mo", count},
              {label("o44", "Punt.Medio Figlie"), "mdpunt_f", unlessZero()},
          }};
}

}  // namespace

Page morphologyPage() {
  // Three traits stand for the whole profile here: a single one that is not 0 hides the notice,
  // and the other traits are not looked at.
  const Column side{{
      noMorphologyNotice({"statura", "forza", "profon"}),
      indices(),
      proof(),
      Illustration{"morfb.jpg", pictureWindow("morfbruna", "morfb.jpg")},
  }};
  return {"p3", label("p03", "\\<Morfologia"), Row{{{typeProfile(), 7}, {side, 3}}}};
}

}  // namespace vobrant::cards::bruna

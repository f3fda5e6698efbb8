#include "cards/pezzata_rossa/pages.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

QString monthOfProof(const Bull& bull) {
  return bull.record.date("data_mo").toString(bull.formats().monthFirst ? u"MM/yyyy" : u"MM-yyyy");
}

Group proof() {
  return {.facts = {
              {label("o40", "Origine"), "orig_mo", Mask{"XXX"}},
              {label("o41", "Attendibilità"), "attend_mo", unlessZero("99")},
              {label("o42", "Allevamenti"), "allev_mo", count},
              {label("o43", "Figlie"), "figlie_mo", count},
              {label("o12", "Data").lentTo(), Figure::text("data_mo", monthOfProof)},
          }};
}

}  // namespace

Page morphologyPage(Block profile) {
  Notice notice = noMorphologyNotice({"statura", "profondita", "lu_groppa"});
  notice.name = "notice";  // Its usual name is that of the 23rd trait's value.
  const Column side{{
      notice,
      proof(),
      Illustration{"morfpr.jpg", pictureWindow("morfprossa", "morfpr.jpg")},
  }};
  profile.weight = 3;
  return {"p3", label("p03", "\\<Morfologia"), Row{{std::move(profile), {side, 1}}}};
}

}  // namespace vobrant::cards::pezzata_rossa

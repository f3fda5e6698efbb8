#include "cards/ancestor_popups.h"
#include "cards/pezzata_rossa/pages.h"

namespace vobrant::cards::pezzata_rossa {
namespace {

std::map<Relative, Popup> popups() {
  const Mask code{"!!"};
  return ancestorPopups({
      .index = fixed("IDA"),
      .origin = fixed("Or."),
      .sireUdder = Figure("mammella", unlessZero("999")),
      .sireRank = Figure("rank", unlessZero()),
      .cowUdder = unlessZero("999"),
      .scores =
          {{fixed("TA"), "ag", code}, {fixed("MU"), "cl", code}, {fixed("A&P"), "cc", code}, {fixed("MA"), "am", code}},
      .noSire = {"Toro non presente in archivio", Absence::Box::plain},
      .noDam = {"Not Found", Absence::Box::plain},
      .noGranddam = {},
  });
}

/// The share of another breed's blood, in red when there is any.
Figure bloodShare(const QString& field) {
  constexpr QColor navy{0, 0, 128};
  return {
      field + "Share", [=](const Bull& bull) {
        return Shown{bull.record.shown(field, bull.formats(), unlessZero()), bull.number(field) == 0 ? navy : pureRed};
      }};
}

}  // namespace

Page pedigreePage(ListKind kind) {
  return {"p1", label("p01", "\\<Genealogia"),
          Pedigree{
              .sireLists = {List::prpr},
              .showsSigns = kind == ListKind::pedigree,
              .popups = popups(),
              .facts =
                  {
                      {fixed(kind == ListKind::proven ? "Par:" : "Cons.:"), "parent"},
                      {fixed("Cons.:"), "consang"},
                      {fixed("% RH:"), bloodShare("rh")},
                      {fixed("% Mon:"), bloodShare("mon")},
                  },
              .picture = "tolsec.jpg",
          }};
}

}  // namespace vobrant::cards::pezzata_rossa

/*
 * Builds page p3: a profile of linear traits beside a narrower column that holds a notice, the
 * table of proofs and one more block. The overload that takes only a kind supplies the Frisona
 * profile and a picture, then hands them to the three-argument overload, which does the layout. A
 * caller with its own profile and block gets the same table of proofs from that second overload.
 */
#include "cards/frisona/pages.h"

namespace vobrant::cards::frisona {
namespace {

// The two fields added here stay out of `linearTraits`, so other callers of that function do not
// get them.
Profile profile() {
  std::vector<Trait> traits = linearTraits();
  for (const char* field : {"c_ig", "pcp_ig"})
    traits.emplace_back(field, unlessZero("99.99"));
  Profile profile = deviationProfile(label, std::move(traits));
  profile.controlStem = "labe";
  return profile;
}

Table proofs(ListKind kind) {
  const Mask count{"999,999"};
  // A zero count of herds is blanked for the pedigree kind alone, a zero count of daughters for
  // every kind but proven. With 0 in both fields, the proven table shows two zeros, the third kind
  // only that of the herds, and the pedigree kind neither.
  const Mask herds = kind == ListKind::pedigree ? count.blankAtZero() : count;
  const Mask daughters = kind == ListKind::proven ? count : count.blankAtZero();
  const Mask score = unlessZero(kind == ListKind::proven ? "99.99" : "99");
  return {
      .headings = {{}, label("o45", "Tipo").reportedAs("ctipo"), label("o46", "Arti/Piedi").reportedAs("cartipiedi")},
      .rows =
          {
              {label("o39", "Valore"), Figure("igt_p", Mask{"99.99"}).prominent(), Figure("ind_ap").prominent()},
              {label("o40", "Origine"), {"orig_mo", Mask{"XXX"}}},
              {label("o41", "Attendibilità"), {"attend_mo", Mask{"99"}}, {"attend_ap", unlessZero("99")}},
              {label("o42", "Allevamenti"), {"allev_mo", herds}, {"allev_ap", count.blankAtZero()}},
              {label("o43", "Figlie"), {"figlie_mo", daughters}, {"figlie_ap", count.blankAtZero()}},
              {label("o44", "Punt.Medio Figlie"), {"mdpunt_f", score}},
              {label("o12", "Data").lentTo(), Figure::month("data_mo"), Figure::month("data_ap")},
          },
      .widths = {3, 2, 2},
  };
}

}  // namespace

std::vector<Trait> linearTraits() {
  std::vector<Trait> traits;
  for (const char* field : {"igt_p",     "ic_mam",    "ind_ap", "statura",   "forza",    "profon",    "angol",
                            "ang_gro",   "lar_gro",   "arti",   "ind_apost", "piedi",    "ind_afunz", "ma_fo_ant",
                            "ma_al_pos", "ma_la_pos", "legam",  "ma_pro",    "po_capez", "di_capez"})
    traits.emplace_back(field, Mask{"99.99"});
  return traits;
}

Page morphologyPage(ListKind kind, Profile profile, Block underProofs) {
  const Column side{{
      noMorphologyNotice({"statura", "forza", "profon"}),
      proofs(kind),
      std::move(underProofs),
  }};
  return {"p3", label("p03", "\\<Morfologia"), Row{{{std::move(profile), 7}, {side, 3}}}};
}

Page morphologyPage(ListKind kind) {
  return morphologyPage(kind, profile(), Illustration{"morffi1.jpg", pictureWindow("morffrisona", "morf.jpg")});
}

}  // namespace vobrant::cards::frisona

/*
 * Describes how linear traits on a base of 100 are shown: which fields, in which order, with which
 * colours, bars and notes. The profile only holds data and the function `traitLook`, which is
 * called later with each bull's index.
 */
#include "cards/pezzata_rossa/type_profile.h"

#include "cards/pezzata_rossa/bars.h"
#include "cards/pezzata_rossa/pages.h"

namespace vobrant::cards::pezzata_rossa {

TraitLook traitLook(double index) {
  if (index >= 112)
    return {.name = pureGreen, .bar = indexBarColour, .isBold = true, .pole = Pole::Right};
  // The test above 0 keeps a missing index from turning red: 0 is also below 88. An index of 100
  // passes both tests and gets no name colour and no pole.
  if (index > 0 && index <= 88)
    return {.name = pureRed, .bar = indexBarColour, .isBold = true, .pole = Pole::Left};
  return {.bar = indexBarColour, .isBold = true};
}

Profile typeProfile(const std::vector<const char*>& fields) {
  const QMap<QString, QString> optimum{{"in_groppa", "97-103"},
                                       {"ang_gar", "94-99"},
                                       {"pos_ac", "112-118"},
                                       {"lu_capez", "90-96"},
                                       {"or_capez", "107-113"}};
  Profile profile{.keys = label,
                  .scale = BarScale::ofBase100(),
                  .look = traitLook,
                  .strings = base100Strings,
                  .noteHeading = "Ott.Interm."};
  // A field without an optimum gets an empty note, and `traitRow` then adds no note cell for it.
  for (const char* field : fields)
    profile.traits.emplace_back(field, Mask{"999"}).note = optimum.value(field);
  return profile;
}

Profile typeProfile() {
  // The order counts: `tableOf` derives label keys from a trait's place. Of 27 traits the first
  // takes keys 1, 28 and 55, so an insertion shifts the keys of those after it.
  return typeProfile({"taglia",    "musc",      "arti_piedi", "mammella", "statura",   "profondita", "l_tronco",
                      "lu_groppa", "la_groppa", "in_groppa",  "ang_gar",  "pul_gar",   "pastoie",    "alt_tall",
                      "lu_atan",   "fa_ant",    "al_atpo",    "l_p_mam",  "legamento", "pro_mam",    "eq_mam",
                      "pos_ac",    "lu_capez",  "di_capez",   "or_capez", "p_c_post",  "pu_capez"});
}

}  // namespace vobrant::cards::pezzata_rossa

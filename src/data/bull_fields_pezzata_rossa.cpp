// Pezzata Rossa, a breed for milk and beef. Its indices are numbers on base 100, and 0 stands for a missing figure.

#include "data/bull_fields.h"

namespace vobrant::bull_fields {
namespace {

// By IDA, milk, beef, udder, protein kg and per cent, size, muscularity, milkability, feet and legs, and code.
Fields ranking() {
  return joined({
      positions({"n_ida", "n_latte", "n_carne", "n_icm", "n_kgprt", "n_perprt", "n_taglia", "n_muscol", "n_mung",
                 "n_ap", "n_marca"}),
      {number("ilqm", 5), number("rank", 2)},  // IDA
  });
}

Fields mainIndices() {
  return joined({
      numbers({"igt_c", "taglia", "musc", "arti_piedi", "mammella"}, 3),  // beef, size, muscularity, legs, udder
      numbers({"ind_mu", "ind_parto"}, 3),                                // milkability, calving ease
      numbers({"ind_cs", "ind_fert", "ind_long"}, 6),                     // somatic cells, fertility, longevity
  });
}

// Against the previous evaluation.
Fields changes() {
  return joined({
      numbers({"tot_dif", "dif_nf"}, 6),  // the sum, 0 when there is nothing to compare; daughters
      numbers({"dif_ida", "dif_latte"}, 5),
      numbers({"dif_gra_kg", "dif_pro_kg"}, 4),
      numbers({"dif_gra_p", "dif_pro_p"}, 5, 2),
      // Cells, milkability, size, muscularity, feet and legs, udder, calving ease.
      numbers({"dif_cel", "dif_mun", "dif_tag", "dif_mus", "dif_ap", "dif_mam", "dif_fap"}, 4),
  });
}

Fields genetics() {
  return joined({
      numbers({"rh", "mon"}, 3),  // per cent of Red Holstein and of Montbéliarde blood
      numbers({"parent"}, 5, 2),  // kinship
      {chars("k_case", 2), chars("beta_lg", 2), chars("beta_case", 4)},
      texts({"bm", "dw", "f2", "tp", "zd", "f4", "ar", "b2"}, 3),  // defects: ending in "C" carrier, "F" free
  });
}

Fields linearTraits() {
  return joined({
      numbers({"statura", "profondita", "l_tronco"}, 3),             // stature, body depth and length
      numbers({"lu_groppa", "la_groppa", "in_groppa"}, 3),           // rump length, width and inclination
      numbers({"ang_gar", "pul_gar", "pastoie", "alt_tall"}, 3),     // hock angle and cleanness, pasterns, heel
      numbers({"lu_atan", "fa_ant"}, 3),                             // fore udder length and strength
      numbers({"al_atpo", "la_atpo", "l_p_mam"}, 3),                 // rear attachment height and width, rear width
      numbers({"legamento", "pro_mam", "eq_mam"}, 3),                // ligament, udder depth and balance
      numbers({"pos_ac", "p_c_post"}, 3),                            // front and rear teat placement
      numbers({"lu_capez", "di_capez", "or_capez", "pu_capez"}, 3),  // teat length, diameter, direction, purity
  });
}

// Reliability, herds and daughters of each functional index, as far as it has them.
Fields functionalProofs() {
  const Fields beef{number("acc_ic", 2)};
  const Fields milkability{number("att_mu", 2), number("allev_mu", 5), number("figlie_mu", 5)};
  const Fields calvingEase{number("att_dp", 2), number("allev_dp", 5), number("figlie_dp", 5), chars("cla_parto", 2)};
  const Fields somaticCells{number("attend_cs", 2), number("allev_cs", 5), number("figlie_cs", 5), chars("orig_cs", 3)};
  const Fields fertility{number("fert_a", 2), number("fert_f", 5)};
  const Fields longevity{number("long_a", 2), number("long_f", 5)};
  return beef + milkability + calvingEase + somaticCells + fertility + longevity;
}

// At 100 days and in the first (evm_), second and third lactation.
Fields daughterYields() {
  return joined({
      numbers({"l_100g", "evm_l", "l_2l", "l_3l"}, 5),     // milk kg
      numbers({"g_100g", "evm_g", "g_2l", "g_3l"}, 4, 2),  // fat per cent
      numbers({"p_100g", "evm_p", "p_2l", "p_3l"}, 4, 2),  // protein per cent
      numbers({"nf_100g", "nf_1l", "nf_2l", "nf_3l"}, 5),  // daughters
      {number("num_af", 6, 1), number("maz_af", 4)},       // herds with daughters, herd average
  });
}

// The young bull's own figures from the test station (azienda).
Fields performanceTest() {
  return joined({
      {chars("azienda", 24), number("inc_pond", 4), number("i_incr", 3)},           // daily gain: grams, index
      numbers({"p_taglia", "p_muscol", "p_ap"}, 3),                                 // scores
      numbers({"i_taglia", "i_muscol", "i_ap"}, 3),                                 // their indices
      numbers({"peso", "garrese", "sacro", "c_torace", "p_torace", "spirale"}, 3),  // weight and body measures
      numbers({"pelle"}, 4, 2),                                                     // skin thickness
      // The measures in standard deviations.
      numbers({"ds_garrese", "ds_sacro", "ds_ctorace", "ds_ptorace", "ds_pelle", "ds_spirale"}, 5, 2),
  });
}

}  // namespace

Fields pezzataRossa() {
  return identity() + ranking() + production() + mainIndices() + changes() + genetics() + pedigree() + linearTraits() +
         typeProof() + functionalProofs() + daughterYields() + performanceTest();
}

}  // namespace vobrant::bull_fields

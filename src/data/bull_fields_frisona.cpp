// Frisona, and Jersey, whose record is the Frisona one without most of the management traits and the test days.
// An index held as five characters is a number written as text, or "-----" when there is none.

#include "data/bull_fields.h"

namespace vobrant::bull_fields {
namespace {

Fields genomicStatus() {
  return {
      chars("genomica", 1),  // blank, or the kind of genomic evaluation: "G", "H", "g"
      chars("cat_ge", 3),    // the genotyping chip, which follows from it
      date("data_ucg"),      // the day he left the genetic centre
  };
}

Fields mainIndices() {
  return {
      number("igt_p", 5, 2),   // type; -9.99 without a type proof
      number("ic_mam", 5, 2),  // udder, likewise
      chars("ind_ap", 5),      // feet and legs
      number("ies", 5),        // economic index, in euro
      chars("ind_cs", 5),      // somatic cells
      chars("long", 5),        // longevity
      number("ff_ig", 5),      // daughter fertility
      chars("ind_dp", 5),      // calving ease of his calves
      chars("ind_mu", 5),      // milking speed
      number("bcs_ebv", 3),    // body condition
  };
}

// In standard deviations.
Fields linearTraits() {
  return joined({
      numbers({"statura", "forza", "profon", "angol"}, 5, 2),        // stature, strength, depth, angularity
      numbers({"ang_gro", "lar_gro"}, 5, 2),                         // rump angle and width
      numbers({"arti", "piedi"}, 5, 2),                              // legs from the side, foot angle
      texts({"ind_apost", "ind_afunz"}, 5),                          // legs from the rear, locomotion
      numbers({"ma_fo_ant", "ma_al_pos", "legam", "ma_pro"}, 5, 2),  // fore udder, rear height, ligament, depth
      texts({"ma_la_pos"}, 5),                                       // rear udder width
      numbers({"po_capez", "di_capez"}, 5, 2),                       // teat placement and length
      numbers({"mdpunt_f"}, 5, 2),                                   // not a trait: the daughters' mean score
  });
}

Fields feetAndLegsProof() {
  return {date("data_ap"), number("attend_ap", 2), number("allev_ap", 6), number("figlie_ap", 6)};
}

Fields daughterYields() {
  return {
      number("evm_l", 5),      // mature-equivalent milk kg
      number("evm_g", 3),      // fat kg
      number("evm_p", 3),      // protein kg
      number("per_lat_c", 3),  // lactations in progress, per cent
      number("peso_it", 3),    // the weight of Italy in an international proof
  };
}

// What the sire (cp_, _pa), the dam (cm_, _ma), the daughters (cf_, _fi) and their dams (ca_, _ac) bring to an index:
// a figure for each trait, and a weight for the production traits and for the type traits (_m).
Fields contributions() {
  return joined({
      numbers({"cp_latte", "cm_latte", "cf_latte", "ca_latte"}, 5),
      numbers({"cp_gr", "cm_gr", "cf_gr", "ca_gr"}, 4),         // fat kg
      numbers({"cp_pr", "cm_pr", "cf_pr", "ca_pr"}, 4),         // protein kg
      numbers({"cp_pro", "cm_pro", "cf_pro", "ca_pro"}, 5, 2),  // udder depth
      numbers({"cp_leg", "cm_leg", "cf_leg", "ca_leg"}, 5, 2),  // ligament
      numbers({"cp_arl", "cm_arl", "cf_arl", "ca_arl"}, 5, 2),  // legs from the side
      numbers({"cp_anp", "cm_anp", "cf_anp", "ca_anp"}, 5, 2),  // foot angle
      numbers({"peso_pa", "peso_ma", "peso_fi", "peso_ac"}, 5, 2),
      numbers({"peso_pa_m", "peso_ma_m", "peso_fi_m", "peso_ac_m"}, 5, 2),
  });
}

// What both breeds hold after the fields that their lists show.
Fields sharedDetails() {
  return pedigree() + linearTraits() + typeProof() + feetAndLegsProof() + daughterYields() + inseminations() +
         texts({"blad", "mulefoot", "cvm", "bulldog"}, 2) + contributions();
}

Fields frisonaTests() {
  return joined({
      texts({"brachi", "toro_r", "polled", "hcd"}, 2),  // toro_r: carrier of the red factor
      {chars("blatt", 2), chars("bcasa1a2", 4)},        // beta-lactoglobulin, beta-casein
  });
}

// The proof of each management trait, in the order: reliability, herds, daughters, origin, date, what else it has.
Fields managementProofs() {
  const Fields calvingEase{number("attend_dp", 2), number("allev_dp", 5), number("figlie_dp", 6), chars("orig_dp", 3),
                           date("data_dp")};
  const Fields daughterCalvingEase{number("fpf_at", 2), number("fpf_all", 5), number("fpf_nf", 6), chars("fpf_oc", 3),
                                   number("fpf_ig", 3)};
  const Fields milkingSpeed{number("attend_mu", 2), number("allev_mu", 5), number("figlie_mu", 6)};
  const Fields somaticCells{number("attend_cs", 2), number("allev_cs", 5), number("figlie_cs", 6), chars("or_cs", 3),
                            number("test_day", 7)};
  const Fields udderHealth{number("mst_att", 2), number("mst_all", 5), number("mst_f", 6), chars("mst_or", 3),
                           number("mst_ebv", 3)};
  const Fields longevity{number("at_long", 2), number("al_long", 5), number("fi_long", 6), chars("or_long", 2)};
  // The daughters culled, and the mean lactations of all daughters and of the culled ones.
  const Fields culling{number("fi_e_long", 5), number("nml_long", 5, 2), number("nml_e_long", 5, 2)};
  const Fields daughterFertility{number("ff_at", 2), number("ff_all", 5), number("ff_nf", 6), chars("ff_oc", 3),
                                 date("ff_dc")};
  const Fields bodyCondition{number("bcs_att", 2), number("bcs_all", 5), number("bcs_f", 5),
                             chars("or_bcs", 3),   date("data_bcs"),     number("m_bcs_f", 5, 2)};
  const Fields semenFertility{number("at_ercr", 2), number("fec_ercr", 6), chars("or_ercr", 3), date("d_ercr"),
                              number("i_fert_t", 3)};
  const Fields cheeseMaking{number("ic_att", 2), date("ic_data")};
  return calvingEase + daughterCalvingEase + milkingSpeed + somaticCells + udderHealth + longevity + culling +
         daughterFertility + bodyCondition + semenFertility + cheeseMaking;
}

// The test-day model, for the first, second and third lactation.
Fields testDays() {
  return joined({
      numbers({"i_latte1", "i_latte2", "i_latte3"}, 5),
      numbers({"i_kgpr1", "i_kgpr2", "i_kgpr3", "i_kggr1", "i_kggr2", "i_kggr3"}, 4),  // protein and fat kg
      numbers({"i_ppr1", "i_ppr2", "i_ppr3", "i_pgr1", "i_pgr2", "i_pgr3"}, 5, 2),     // the same, per cent
      numbers({"i_cel1", "i_cel2", "i_cel3"}, 3),                                      // somatic cells
      numbers({"im_lat", "im_kgp", "im_kgg", "im_pp", "im_pg", "im_cel"}, 3),          // maturity of those six
      numbers({"im_mu", "pers_tot"}, 4),                    // overall maturity and persistency
      numbers({"pers_1lat", "pers_2lat", "pers_3lat"}, 3),  // persistency
      daughtersByLactation(), numbers({"p_f_i1lat", "p_f_i2lat", "p_f_i3lat"}, 5, 2),  // weight of the daughters
      numbers({"td_1lat", "td_2lat", "td_3lat", "s_td3lat"}, 6),                       // test days, and their sum
      numbers({"lm_1lat", "lm_lat"}, 3),  // mean length of the first, of all
      numbers({"p_f180", "p_l240"}, 3),   // per cent over 180 and 240 days
  });
}

}  // namespace

Fields frisona() {
  const Fields totals{number("ilqm", 5), number("ic", 5)};  // PFT, and the cheese-making index ICS-PR
  const Fields youngBull{chars("vm", 1), date("data_av")};  // "V" alive or "M" dead; awaiting his proof since
  return joined({
      identity(),
      genomicStatus(),
      dairyPositions(),
      totals,
      dairyStatus(),
      production(),
      mainIndices(),
      sharedDetails(),
      numbers({"c_ig", "pcp_ig"}, 5, 2),  // conformation, rear teat placement
      frisonaTests(),
      managementProofs(),
      testDays(),
      youngBull,
  });
}

Fields jersey() {
  const Fields total{number("ilqm", 6, 1)};       // IQJ
  const Fields calvingClass{chars("clapar", 1)};  // "F" easy, "M" average, "D" difficult
  return identity() + genomicStatus() + dairyPositions() + total + dairyStatus() + production() + mainIndices() +
         sharedDetails() + calvingClass;
}

}  // namespace vobrant::bull_fields

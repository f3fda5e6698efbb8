// Bruna. Its indices are numbers on base 100 written as text: "  -  " marks a missing type trait and "  .  " a
// missing management index.

#include "data/bull_fields.h"

namespace vobrant::bull_fields {
namespace {

Fields ranking() {
  return joined({
      positions({"n_peprt", "n_data1"}),      // by protein per cent, by first publication
      {number("ilqm", 5)},                    // ITE
      {number("g", 2), chars("gradim2", 2)},  // trend against the previous evaluation: a code from 0 to 80, a sign
      {number("stampa", 1)},                  // 1: ticked for card printing
  });
}

Fields mainIndices() {
  return joined({
      texts({"igt_p", "ic_mam", "ind_ap"}, 5),  // final score, udder, feet and legs
      texts({"ind_mu", "long"}, 5),             // milkability, longevity
      {chars("ind_cs", 6), number("bcs", 3)},   // somatic cells, body condition
  });
}

Fields linearTraits() {
  return joined({
      texts({"statura", "forza", "profon", "angol", "l_dorsale"}, 5),  // stature, strength, depth, angularity, top line
      texts({"ang_gro", "lar_gro"}, 5),                                // rump angle, thurl width
      texts({"arti", "qual_gar", "piedi", "alt_tal"}, 5),              // legs from the side, hock, pasterns, heel
      texts({"ind_apost", "ind_afunz"}, 5),                            // legs from the rear, locomotion
      texts({"ma_fo_ant", "ma_al_pos", "ma_la_pos"}, 5),               // fore udder, rear udder height and width
      texts({"legam", "ma_pro", "po_capez", "di_capez"}, 5),           // ligament, depth, teat direction and length
      texts({"car_latte", "cap_corp"}, 5),                             // dairy character, body capacity
  });
}

Fields proofs() {
  const Fields yields{chars("odig", 3)};        // country
  const Fields type{number("mdpunt_f", 4, 1)};  // the daughters' mean score
  const Fields feetAndLegs{number("attend_ap", 2), number("allev_ap", 6), number("figlie_ap", 6)};
  const Fields milkability{chars("odmu", 4), number("allev_mu", 5), number("figlie_mu", 6)};
  const Fields longevity{number("at_lf", 2), number("f_e_lf", 6)};  // reliability, daughters culled
  const Fields somaticCells = numbers({"allev_cs", "figlie_cs", "test_day"}, 6);
  return yields + typeProof() + type + feetAndLegs + milkability + longevity + somaticCells;
}

// The parts of the ITE: protein kg and per cent, longevity, milkability, somatic cells, final score, pasterns.
Fields iteComponents() {
  return numbers({"itepkg", "itepp", "itelm", "iteindmu", "itescs", "itepf", "itepas"}, 8, 2);
}

Fields geneticDefects() {
  return texts({"wea", "sma", "ara", "sdm"}, 4);
}

Fields testDays() {
  return joined({
      {number("ncg", 6), number("feq", 5)},              // test days, equivalent daughters
      numbers({"ncgftp1", "ncgftp2", "ncgftp3"}, 4, 1),  // test days per daughter, by lactation
  });
}

}  // namespace

Fields bruna() {
  return identity() + dairyPositions() + ranking() + dairyStatus() + production() + mainIndices() + pedigree() +
         linearTraits() + proofs() + daughtersByLactation() + inseminations() + iteComponents() + geneticDefects() +
         testDays();
}

}  // namespace vobrant::bull_fields

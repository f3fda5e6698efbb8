/*
 * Fills the sample entries of the Pezzata Rossa breed and describes its lists, rankings, filters
 * and prints. setIndices draws the breeding values and sums them up in ilqm; setDetails then adds
 * the proofs, daughter yields and changes, or a performance test for pedigree bulls. The two share
 * no state but the entry, and the details read indices back from it, so setIndices has to run
 * first. An index that reads 0 means that the bull lacks that proof.
 */
#include "sample/breed_sample.h"
#include "sample/names.h"

#include <algorithm>

namespace vobrant::sample {
namespace {

// One deviation of the indices that centre on 100, so 112 is one above average.
constexpr double indexDeviation = 12;
constexpr Yields averageLactation{6600, 258, 226};
constexpr Yields yieldDeviation{480, 19, 15};

void setIndices(Entry& entry) {
  entry.setBase100({"igt_c", "musc"}, indexDeviation, "beef", 0.75);
  entry.setBase100({"taglia"}, indexDeviation, "frame", 0.9);
  entry.setBase100({"arti_piedi"}, indexDeviation, "legs", 0.8);
  entry.setBase100({"mammella"}, indexDeviation, "udder", 0.85);
  // One bull in 19 goes without both groups; setFunctionalProofs knows him by an ind_mu of 0.
  if (!entry.luck().oneIn(19, "no management proof")) {
    entry.setBase100({"ind_cs", "ind_fert", "ind_long"}, indexDeviation, "fitness", 0.6);
    entry.setBase100({"ind_mu", "ind_parto"}, indexDeviation);
  }
  // An absent index counts as average and not as 100 points below it.
  const auto base100 = [&](const char* field) { return entry[field] > 0 ? (entry[field] - 100) / indexDeviation : 0; };
  // With prot_k at 15 and gras_k at 19 milk is 3.9, and with igt_c at 112 beef is 1.8. If the
  // other indices stand at 100, ilqm is 60 * 5.7 = 342.
  const double milk = 3.7 * entry["prot_k"] / yieldDeviation.protein + 0.2 * entry["gras_k"] / yieldDeviation.fat;
  const double beef = 1.8 * base100("igt_c") + 0.6 * base100("musc");
  const double fitness =
      1.4 * base100("mammella") + 0.5 * base100("arti_piedi") + 0.8 * base100("ind_mu") + 0.5 * base100("ind_cs");
  entry.set("ilqm", 60 * (milk + beef + fitness));
}

void setGenetics(Entry& entry) {
  // Two bulls in three get no rh here and six in seven no mon. The filter IN PUREZZA asks for 0 in
  // both.
  if (entry.luck().oneIn(3, "rh"))
    entry.setBetween("rh", 2, 12);
  if (entry.luck().oneIn(7, "mon"))
    entry.setBetween("mon", 3, 25);
  entry.setBetween("parent", 2, 9);
  entry.setOneOf("k_case", {"AA", "AA", "AB", "AB", "BB"});
  entry.setOneOf("beta_lg", {"AA", "AB", "AB", "BB"});
  entry.setOneOf("beta_case", {"A1A1", "A1A2", "A1A2", "A2A2", "A2A2"});
  for (const char* defect : {"bm", "dw", "f2", "tp", "zd", "f4", "ar", "b2"}) {
    // Both questions bear the defect's name but have periods without a common divisor. Of 85
    // consecutive bulls 17 stay blank, 4 become carriers such as BMC, and 64 are free, such as
    // BMF.
    if (!entry.luck().oneIn(5, defect))
      entry.set(defect, QString(defect).toUpper() + (entry.luck().oneIn(17, defect) ? 'C' : 'F'));
  }
}

void setType(Entry& entry) {
  if (entry.luck().oneIn(23, "no type proof"))
    return;
  entry.setBase100({"statura", "profondita", "l_tronco", "lu_groppa", "la_groppa"}, indexDeviation, "frame", 0.7);
  entry.setBase100({"pul_gar", "pastoie", "alt_tall"}, indexDeviation, "legs", 0.6);
  entry.setBase100({"lu_atan", "fa_ant", "al_atpo", "la_atpo", "l_p_mam", "legamento", "pro_mam", "pos_ac"},
                   indexDeviation, "udder", 0.55);
  entry.setBase100({"in_groppa", "ang_gar", "eq_mam", "lu_capez", "di_capez", "or_capez", "p_c_post", "pu_capez"},
                   indexDeviation);
  entry.setProof({"attend_mo", "allev_mo", "figlie_mo", "orig_mo", "data_mo"}, 0.7);
}

void setFunctionalProofs(Entry& entry) {
  // Stands before the return because bulls without functional indices have this reliability too.
  entry.setProof({.reliability = "acc_ic"}, 0.4);
  if (entry["ind_mu"] == 0)
    return;
  entry.setProof({"att_mu", "allev_mu", "figlie_mu"}, 0.6);
  entry.setProof({"att_dp", "allev_dp", "figlie_dp"}, 2.2);
  entry.setProof({"attend_cs", "allev_cs", "figlie_cs", "orig_cs"}, 0.97);
  entry.setProof({.reliability = "fert_a", .daughters = "fert_f"}, 0.8);
  entry.setProof({.reliability = "long_a", .daughters = "long_f"}, 0.5);
  // ind_parto is set together with ind_mu, so the return above keeps a missing index from being
  // classed as D. An index of 107 gives F, 106 gives M and 92 gives D.
  entry.set("cla_parto", entry["ind_parto"] > 106 ? "F" : entry["ind_parto"] > 92 ? "M" : "D");
}

// A release has the first lactation's fat and protein in kg, and those of the others in hundredths of a per cent.
void setDaughterYields(Entry& entry) {
  const double daughters = entry["figlie_p"];
  if (daughters == 0)
    return;
  const double milk = averageLactation.milk + entry["latte"] / 2;
  // Fat and protein are kept as shares of the milk, so that the kilos and the contents of all
  // periods agree. An average bull has 258 / 6600 = 0.0391, which setPeriod writes as about 391.
  const double fat = (averageLactation.fat + entry["gras_k"] / 2) / milk;
  const double protein = (averageLactation.protein + entry["prot_k"] / 2) / milk;
  entry.set("nf_1l", 0.9 * daughters);
  entry.set("evm_l", 0.92 * milk);
  // Reads evm_l back, so it must follow the line that sets it: 0.92 * 6600 = 6072 kg of milk hold
  // some 237 kg of fat.
  entry.set("evm_g1", fat * entry["evm_l"]);
  entry.set("evm_p1", protein * entry["evm_l"]);
  entry.set("num_af", std::min(entry["allev_p"], 999.0));
  entry.setBetween("maz_af", 6200, 7300);

  // Fills the daughters, milk, fat and protein of one period. Fat strays by up to 9 hundredths of
  // a per cent and protein by up to 6, so the periods do not look copied.
  const auto setPeriod = [&](const std::array<const char*, 4>& fields, double shareOfDaughters, double shareOfMilk) {
    entry.set(fields[0], shareOfDaughters * daughters);
    entry.set(fields[1], shareOfMilk * milk);
    entry.set(fields[2], 10'000 * fat + entry.luck().between(fields[2], -9, 9));
    entry.set(fields[3], 10'000 * protein + entry.luck().between(fields[3], -6, 6));
  };
  setPeriod({"nf_100g", "l_100g", "g_100g1", "p_100g1"}, 1, 0.35);
  setPeriod({"nf_2l", "l_2l", "g_2l1", "p_2l1"}, 0.6, 1.03);
  // Only bulls born more than seven years before the evaluation have third lactations.
  if (entry.bull().birth().addYears(7) < evaluationDay)
    setPeriod({"nf_3l", "l_3l", "g_3l1", "p_3l1"}, 0.35, 1.09);
}

void setChanges(Entry& entry) {
  // Bulls whose data_1pu is the evaluation day itself get no changes.
  if (entry.record().date("data_1pu") == evaluationDay)
    return;
  const Luck& luck = entry.luck();
  // One draw shared by four fields, so total, milk, fat and protein mostly rise or fall together.
  // A drift of 1 gives 75, 90, 3.5 and 3 before each field's own part.
  const double drift = luck.normal("drift");
  for (const auto& [field, spread] :
       {std::pair{"dif_ida", 75.0}, {"dif_latte", 90.0}, {"dif_gra_kg", 3.5}, {"dif_pro_kg", 3.0}})
    entry.set(field, spread * (drift + 0.4 * luck.normal(field)));
  for (const char* field : {"dif_gra_p", "dif_pro_p"})
    entry.set(field, 0.03 * luck.normal(field));
  for (const char* field : {"dif_cel", "dif_mun", "dif_tag", "dif_mus", "dif_ap", "dif_mam", "dif_fap"})
    entry.set(field, 2 * luck.normal(field));
  // Grows with the daughters by up to 8 per cent, but stops at 16 for bulls with 200 or more.
  entry.set("dif_nf", luck.between("dif_nf", 0, 0.08) * std::min(entry["figlie_p"], 200.0));
}

void setPerformanceTest(Entry& entry) {
  // Draws the deviation first and works the measure out from it, so the two fields agree: a
  // ds_garrese of 1 makes a garrese of 131.
  const auto setMeasure = [&](const char* measure, const char* inDeviations, double mean, double deviation) {
    entry.setDeviations({inDeviations}, "frame", 0.6);
    entry.set(measure, mean + deviation * entry[inDeviations]);
  };
  setMeasure("garrese", "ds_garrese", 128, 3);
  setMeasure("sacro", "ds_sacro", 135, 3);
  setMeasure("c_torace", "ds_ctorace", 186, 5);
  setMeasure("p_torace", "ds_ptorace", 66, 2);
  setMeasure("pelle", "ds_pelle", 6.5, 0.7);
  setMeasure("spirale", "ds_spirale", 192, 6);

  // As setMeasure, but from an index around 100: an i_incr of 112 makes an inc_pond of 1420 + 110
  // = 1530.
  const auto setScore = [&](const char* score, const char* index, double mean, double deviation) {
    entry.setBase100({index}, indexDeviation, "beef", 0.7);
    entry.set(score, mean + deviation * (entry[index] - 100) / indexDeviation);
  };
  setScore("inc_pond", "i_incr", 1420, 110);
  setScore("p_taglia", "i_taglia", 82, 3);
  setScore("p_muscol", "i_muscol", 83, 3);
  setScore("p_ap", "i_ap", 81, 3);
  // Follows from inc_pond, which setScore must have filled; 1530 gives 565.2.
  entry.set("peso", 45 + 0.34 * entry["inc_pond"]);
  // The same question and range as in Animal::longName, so equal luck gives the farm that begins
  // the long name. Change both together.
  entry.set("azienda", "AZ. " + farmName(entry.luck().below("farm", 1000)));
}

void setDetails(Entry& entry) {
  // The genetic fields are for all bulls; after them pedigree bulls get a performance test in
  // place of everything below.
  setGenetics(entry);
  if (entry.bull().listKind() == ListKind::pedigree)
    return setPerformanceTest(entry);
  setType(entry);
  setFunctionalProofs(entry);
  setDaughterYields(entry);
  setChanges(entry);
}

}  // namespace

// With no codes for a third list, Population makes no such bulls.
BreedSample pezzataRossaSample() {
  return {
      .razza = "04",
      .titles = {"Pezzata Rossa", "Simmental", "Fleckvieh", "Simmental", "Simmental"},
      .thirdListNames = {},
      .states = {.proven = {"PR", "PR", "IS", "PR"},
                 .genomic = {"GE"},
                 .pedigree = {"PP", "AV", "PP", "NA"},
                 .third = {}},
      .lactation = averageLactation,
      .deviation = yieldDeviation,
      .isOnBase100 = true,
      .setIndices = setIndices,
      .rankings = {{"n_ida", "ilqm"},
                   {"n_latte", "latte"},
                   {"n_carne", "igt_c"},
                   {"n_icm", "mammella"},
                   {"n_kgprt", "prot_k"},
                   {"n_perprt", "prot_p"},
                   {"n_taglia", "taglia"},
                   {"n_muscol", "musc"},
                   {"n_mung", "ind_mu"},
                   {"n_ap", "arti_piedi"},
                   {"n_marca", "m_sogg"}},
      .setDetails = setDetails,
      .filters = {{"LATTE E CARNE", {{"latte", ">", "300"}, {"igt_c", ">", "108"}}},
                  {"PER LE MANZE", {{"ind_parto", ">", "106"}}},
                  {"IN PUREZZA", {{"rh", "=", "0"}, {"mon", "=", "0"}}}},
      .prints = {{"DUPLICE ATTITUDINE",
                  {"nome_sog_c", "m_sogg", "ilqm", "rank", "latte", "gras_p", "prot_p", "igt_c", "musc", "mammella"}},
                 {"FUNZIONALI", {"nome_sog_c", "ilqm", "ind_mu", "ind_parto", "ind_cs", "ind_fert", "ind_long"}}},
  };
}

}  // namespace vobrant::sample
